#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/base/page_geometry.h"
#include "core/base/units.h"
#include "core/crystal/pole.h"
#include "core/crystal/pole_label.h"
#include "core/printing/net_only_page.h"
#include "core/stereogram/label_placement.h"

namespace wulff {

struct StereoState;
class DrawingSurface;

// What a stereogram figure shows besides the primitive circle and the plane poles.
struct StereogramFigureOptions {
  int label_index = 1;          // poles whose every index lies within ±label_index are labelled
  bool directions = false;      // the direction poles, as open squares
  bool zones = false;           // the zone circles of the low-index directions
  std::vector<Pole> zone_axes;  // directions [uvw] whose zones are drawn as well, in this order
  bool net = false;             // the Wulff net under everything
  bool four_index = true;       // Miller–Bravais labels, for a cell on hexagonal axes only
  std::string crystal_name;     // UTF-8; empty: the cell has no name
};

// The labels' size; their font is the surface's own, like the legend's.
inline constexpr double kFigureLabelFontPoints = 7;
// Marker sizes in twips: plane poles as filled dots, direction poles as open squares (half the
// side), and the ring that marks the centre.
inline constexpr double kPlaneDotRadius = 0.4 * kTwipsPerMillimetre;
inline constexpr double kDirectionSquareHalfSide = 0.45 * kTwipsPerMillimetre;
inline constexpr double kCentreRingRadius = 1.0 * kTwipsPerMillimetre;

// How large a figure is drawn: the twips per stereogram unit (the primitive's radius is 100
// units), its markers' sizes in twips and its labels' size in points.
struct FigureScale {
  double twips_per_unit = 0;
  double dot_radius = kPlaneDotRadius;
  double square_half_side = kDirectionSquareHalfSide;
  double ring_radius = kCentreRingRadius;
  double label_points = kFigureLabelFontPoints;
};

// The figure on paper: the net's diameter in true centimetres.
FigureScale paper_figure_scale(double map_diameter_cm);
// The figure on the window's picture at the engine's own scale, with markers and labels sized
// for a screen, where a millimetre is a few pixels.
FigureScale picture_figure_scale(double map_diameter_cm);

// A pole the figure labels: which one, its label and where its marker lies, in twips from the
// primitive circle's centre with y downwards.
struct FigurePole {
  Pole pole;
  PoleLabel label;
  PaperPoint marker;
};

// A text measured in its font, in twips: its box, for each overbar the stretch of the text it
// spans from the text's left end, and the bars' height below the box's top.
struct MeasuredLabel {
  TextExtent extent;
  std::vector<std::pair<double, double>> bars;
  double bar_y = 0;
};

// How many indices the figure's labels write: four when the options ask for them and the state's
// cell is on hexagonal axes, else three.
LabelIndices label_indices(const StereoState& state, const StereogramFigureOptions& options);

// The poles the options label, plane poles first in table order and then, when directions are
// shown, direction poles: those inside the primitive circle or on it with every index within
// ±label_index. Their labels have four indices when the options ask for them and the state's
// cell is on hexagonal axes.
std::vector<FigurePole> labelled_poles(const StereoState& state,
                                       const StereogramFigureOptions& options,
                                       const FigureScale& scale);

// Every marker a label keeps clear of, in twips from the primitive's centre: the plane poles'
// dots in table order, the direction poles' squares when shown, then the centre ring.
std::vector<PaperDisc> figure_markers(const StereoState& state,
                                      const StereogramFigureOptions& options,
                                      const FigureScale& scale);

// Places the labels of the poles, measured in order, beside their markers inside the primitive
// circle, low-index poles first; in twips from the primitive's centre.
LabelLayout place_figure_labels(const StereoState& state, const StereogramFigureOptions& options,
                                const FigureScale& scale, std::span<const FigurePole> poles,
                                std::span<const MeasuredLabel> measured);

// A legend line (UTF-8) with the overbars of the poles it names, in bytes of its text.
struct LegendLine {
  std::string text;
  std::vector<Overbar> bars;
  friend bool operator==(const LegendLine&, const LegendLine&) = default;
};

// The legend lines: the crystal and its cell; the centre pole, the diameter, the hemisphere and
// the pole on the right of the primitive; the axes of the zones asked for, if any; and, when
// labels were left out, how many.
std::vector<LegendLine> stereogram_figure_legend(const StereoState& state,
                                                 const StereogramFigureOptions& options,
                                                 int labels_left_out);

// The figure's title (UTF-8): "ステレオ投影図 α石英 (0001) 20 cm", the crystal's name or 単位胞
// and the centre pole as the legend writes them.
std::string stereogram_figure_title(const StereoState& state,
                                    const StereogramFigureOptions& options);

// Everything a figure draws, worked out before its sheet is made.
struct StereogramFigure {
  StereogramFigureOptions options;
  FigureScale scale;
  std::vector<FigurePole> poles;
  std::vector<MeasuredLabel> measured;
  LabelLayout placement;
  std::vector<LegendLine> legend;
  std::vector<MeasuredLabel> measured_legend;  // in kLegendFontPoints
  NetOnlyLayout box;                           // the circle's centre is the net's
};

// The geometry a figure of the state is drawn with: in true centimetres, stretched by the state's
// calibration when it holds one (a figure for the calibrated printer), else as drawn (a figure
// for a file, whose state reads no calibration).
PageGeometry stereogram_figure_geometry(const StereoState& state);

// Draws the figure on the printer surface in true centimetres, in the geometry above, with the
// primitive's centre at the box's, and ends the document: the net, the zone circles, in their pen
// the zones of the axes asked for (chords of the arc inside the primitive), the primitive, the
// plane poles' dots in table order, the direction poles' squares, the centre ring, the placed
// labels with their overbars and leaders, and the legend in kLegendFontPoints. The state is the
// figure's own, as for draw_net_only.
void draw_stereogram_figure(StereoState& state, DrawingSurface& printer,
                            const StereogramFigure& figure);

// The poles of a figure with (cx, cy) the primitive's centre on the surface: the plane poles'
// dots in table order, the direction poles' squares, the centre ring, and the placed labels with
// their overbars and leaders, in the figure's scale and the surface's current pen.
void draw_figure_poles(DrawingSurface& out, const StereoState& state,
                       const StereogramFigure& figure, double cx, double cy);

}  // namespace wulff
