#pragma once

#include <QPageLayout>

#include "qt/pages/page_painting.h"

namespace wulff {

struct StereoState;

// A figure of the net alone: a sheet the size of its box, without margins, and the drawer of
// the net (and legend) on it, which owns a copy of the state.
struct NetOnlyFigure {
  QPageLayout layout;
  PageDrawer page;
};

// The net of the state in true centimetres, with its legend under it when asked; the legend is
// measured in the font a printer surface gives it.
NetOnlyFigure net_only_figure(const StereoState& state, bool legend);

}  // namespace wulff
