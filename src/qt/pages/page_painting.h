#pragma once

#include <QPageLayout>
#include <QPaintDevice>
#include <QPointF>
#include <functional>

namespace wulff {

class DrawingSurface;

// A page drawn in twips from the top-left of the printable area, such as the net page or the
// calibration page. It ends the document itself.
using PageDrawer = std::function<void(DrawingSurface&)>;

// Where the printable area's top-left lies on the device, in twips. A printer or a PDF writer
// already puts the painter's origin there; a device that covers the whole sheet (an SVG, an
// image) gets the layout's left and top margins, so the page lands at the same place on paper.
QPointF printable_origin_on(const QPaintDevice& device, const QPageLayout& layout);

// Draws the page on any paint device laid out as the layout says (a printer: its own
// pageLayout()), with the printer's pens and calibration, lengths taken from the device's
// resolution. False when the device could not be painted on or the document could not be
// finished.
bool paint_page(QPaintDevice& device, const QPageLayout& layout, const PageDrawer& page);

// The same with the printable origin given, for a device that stands in for another.
bool paint_page_at(QPaintDevice& device, const QPageLayout& layout, QPointF printable_origin,
                   const PageDrawer& page);

}  // namespace wulff
