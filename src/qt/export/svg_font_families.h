#pragma once

#include <QByteArray>

namespace wulff {

// The SVG with each font-family naming, after its family, the CSS generic family to fall back on
// (sans-serif or serif), for a viewer that lacks the font: Qt's generator names the family alone.
QByteArray with_generic_font_families(const QByteArray& svg);

}  // namespace wulff
