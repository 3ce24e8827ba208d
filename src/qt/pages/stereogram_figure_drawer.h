#pragma once

#include <QPageLayout>

#include "core/printing/stereogram_figure.h"
#include "qt/pages/page_painting.h"

namespace wulff {

struct StereoState;

// A stereogram figure: a sheet the size of its box, without margins, and the drawer of the
// figure on it, which owns what it draws.
struct StereogramFigureSheet {
  QPageLayout layout;
  PageDrawer page;
};

// Works out the figure of a calculated state once, at the scale given: its labels and legend are
// measured in the font a printer surface gives them, the labels placed and the box laid out
// around the primitive circle and the legend.
StereogramFigure stereogram_figure(const StereoState& calculated,
                                   const StereogramFigureOptions& options,
                                   const FigureScale& scale);

// The figure of a calculated state in true centimetres on a sheet its size, both stretched by the
// state's calibration when it holds one (see stereogram_figure_geometry).
StereogramFigureSheet stereogram_figure_sheet(const StereoState& calculated,
                                              const StereogramFigureOptions& options);

}  // namespace wulff
