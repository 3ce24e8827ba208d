#pragma once

#include <QPageLayout>
#include <functional>
#include <optional>
#include <vector>

#include "core/printing/net_fit.h"

namespace wulff {

struct StereoState;
class DrawingSurface;

// Draws what a page puts beside its net (its heading, the start-up picture), as the page itself
// draws it on a surface just begun.
using SurroundingsDrawer = std::function<void(DrawingSurface&)>;

// How a page's net fits: each problem, and whether they come of a printer that shrinks the page.
struct PageFit {
  std::vector<FitProblem> problems;
  std::optional<ShrinkingPrinter> shrinking;
  bool fits() const { return problems.empty(); }
};

// How the net of a page drawn from the state fits the printable area of the layout and clears
// the page's surroundings. The surroundings are measured as a printer surface of the given
// resolution lays them out, text keeping its size on paper under the calibration, so they are
// found where that page puts them.
PageFit page_fit(const StereoState& state, const SurroundingsDrawer& surroundings,
                 const QPageLayout& layout, int dpi_x, int dpi_y);

}  // namespace wulff
