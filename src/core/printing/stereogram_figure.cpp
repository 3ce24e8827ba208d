#include "core/printing/stereogram_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/base/drawing_surface.h"
#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/crystal/cell.h"
#include "core/crystal/hexagonal_axes.h"
#include "core/crystal/state_cell.h"
#include "core/printing/page_titles.h"
#include "core/printing/printer_target.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/zone_circles.h"
#include "core/stereogram/zone_trace.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {
namespace {

constexpr double kPrimitiveRadius = 100;  // stereogram units
// A pole the tables keep just beyond the primitive (up to 101.005) is drawn but not labelled: a
// label's leader must stay inside.
constexpr double kOnPrimitive = 1e-9;
// A filled dot is drawn as rings this far apart, closer than the printer's one-pixel pen is wide.
constexpr double kDotRingStep = 4;
constexpr int kPrimitiveWidth = 2;  // printer pixels
// The longest chord of a chosen zone's circle, in stereogram units: on a circle of radius 100 or
// more it strays from the arc by 0.00125 units at most.
constexpr double kZoneChord = 1;

// Screen sizes, in the picture's twips (15 to a pixel): a dot of 3 pixels' radius, a square of
// 7, the centre ring of 6, and labels a little larger than the window's 9-point text.
constexpr double kPictureDotRadius = 45;
constexpr double kPictureSquareHalfSide = 52;
constexpr double kPictureRingRadius = 90;
constexpr double kPictureLabelPoints = 9;

// Twips from the primitive's centre, y downwards, of a point in stereogram units.
PaperPoint paper_point(const FigureScale& scale, double z, double y) {
  return {.x = scale.twips_per_unit * z, .y = -scale.twips_per_unit * y};
}

bool within(const Pole& pole, int range) {
  return std::abs(pole.h) <= range && std::abs(pole.k) <= range && std::abs(pole.l) <= range;
}

int largest_index(const Pole& pole) {
  return std::max({std::abs(pole.h), std::abs(pole.k), std::abs(pole.l)});
}

bool inside_primitive(double z, double y) {
  return std::hypot(z, y) <= kPrimitiveRadius * (1 + kOnPrimitive);
}

void add_labelled(std::vector<FigurePole>& poles, const StereoState& s, const Pole& pole, double z,
                  double y, const StereogramFigureOptions& options, const FigureScale& scale) {
  if (!within(pole, options.label_index) || !inside_primitive(z, y)) return;
  poles.push_back({.pole = pole,
                   .label = pole_label(pole, label_indices(s, options)),
                   .marker = paper_point(scale, z, y)});
}

std::string crystal_name(const StereogramFigureOptions& options) {
  return options.crystal_name.empty() ? std::string("単位胞") : options.crystal_name;
}

PoleLabel centre_label(const StereoState& s, const StereogramFigureOptions& options) {
  const Pole centre{PoleKind::kPlane, static_cast<int>(s.ht), static_cast<int>(s.kt),
                    static_cast<int>(s.lt)};
  return pole_label(centre, label_indices(s, options));
}

// Adds a pole's label to a legend line, its bars moved to where it lands.
void append(LegendLine& line, const PoleLabel& label) {
  const int offset = static_cast<int>(line.text.size());
  line.text += label.text;
  for (const Overbar& bar : label.bars) {
    line.bars.push_back({.begin = bar.begin + offset, .end = bar.end + offset});
  }
}

std::string length_text(double value) { return plain_decimal_text(value); }

std::string angle_text(double value) { return plain_decimal_text(value) + "°"; }

// The lowest-index plane pole at the right end of the horizontal diameter, if the tables hold
// one: it tells how the figure is turned about its centre.
std::optional<Pole> pole_on_the_right(const StereoState& s) {
  std::optional<Pole> found;
  for (int i = 0; i < s.pl_n; ++i) {
    if (std::abs(s.pl_prj_y[i]) > 1e-6 || std::abs(s.pl_prj_z[i] - kPrimitiveRadius) > 1e-6) {
      continue;
    }
    const Pole pole{PoleKind::kPlane, s.pl_h[i], s.pl_k[i], s.pl_l[i]};
    if (!found || largest_index(pole) < largest_index(*found)) found = pole;
  }
  return found;
}

void draw_dot(DrawingSurface& out, double x, double y, double radius) {
  for (double r = radius; r > 0; r -= kDotRingStep) out.Circle(x, y, r);
}

void draw_square(DrawingSurface& out, double x, double y, double h) {
  out.Line(x - h, y - h, x + h, y - h);
  out.Line(x + h, y - h, x + h, y + h);
  out.Line(x + h, y + h, x - h, y + h);
  out.Line(x - h, y + h, x - h, y - h);
}

// The text itself stays one run of real text, so that it can be searched; its bars are lines.
// The page's stretch moves the text but leaves its size, so the bars, measured along the text,
// are drawn unstretched to stay over their digits.
void draw_barred(DrawingSurface& out, const std::string& text, const MeasuredLabel& measured,
                 double left, double top) {
  out.SetCurrentPosition(left, top);
  out.Print({{text}});
  const PageScale& stretch = out.page_scale();
  const double bar_y = top + measured.bar_y / stretch.y;
  for (const auto& [from, to] : measured.bars) {
    out.Line(left + from / stretch.x, bar_y, left + to / stretch.x, bar_y);
  }
}

void draw_stereo_line(const FigureScale& scale, DrawingSurface& out, StereoPoint from,
                      StereoPoint to, double cx, double cy) {
  const PaperPoint a = paper_point(scale, from.x, from.y);
  const PaperPoint b = paper_point(scale, to.x, to.y);
  out.Line(cx + a.x, cy + a.y, cx + b.x, cy + b.y);
}

// The zone of each axis asked for, in the pen the engine's zone circles were drawn in: a diameter,
// or chords between points of its circle. A device's arc is a few cubic curves that stray from a
// circle of 170 mm by up to 0.05 mm; the chords keep to it.
void draw_zone_axes(const StereoState& s, DrawingSurface& out, const StereogramFigure& figure,
                    double cx, double cy) {
  for (const Pole& axis : figure.options.zone_axes) {
    const ZoneTrace zone = zone_trace(s, axis.h, axis.k, axis.l);
    if (zone.shape == ZoneTrace::Shape::kDiameter) {
      draw_stereo_line(figure.scale, out, zone.from, zone.to, cx, cy);
    } else if (zone.shape == ZoneTrace::Shape::kArc) {
      const int chords = static_cast<int>(std::ceil(zone.radius * zone.sweep / kZoneChord));
      StereoPoint previous = zone.from;
      for (int i = 1; i <= chords; ++i) {
        const double angle = zone.start + zone.sweep * i / chords;
        const StereoPoint next = i == chords
                                     ? zone.to
                                     : StereoPoint{zone.centre.x + zone.radius * std::cos(angle),
                                                   zone.centre.y + zone.radius * std::sin(angle)};
        draw_stereo_line(figure.scale, out, previous, next, cx, cy);
        previous = next;
      }
    }
    // A zone about the centre is the primitive, drawn as such.
  }
}

void draw_labels(DrawingSurface& out, const StereogramFigure& figure, double cx, double cy) {
  out.SetFontSize(figure.scale.label_points);
  for (size_t i = 0; i < figure.poles.size(); ++i) {
    const std::optional<PlacedLabel>& placed = figure.placement.labels[i];
    if (!placed) continue;
    draw_barred(out, figure.poles[i].label.text, figure.measured[i], cx + placed->box.left,
                cy + placed->box.top);
    if (placed->leader) {
      out.Line(cx + placed->leader->from.x, cy + placed->leader->from.y, cx + placed->leader->to.x,
               cy + placed->leader->to.y);
    }
  }
}

void draw_legend(DrawingSurface& out, const StereogramFigure& figure) {
  out.SetFontSize(kLegendFontPoints);
  double top = figure.box.legend_y;
  for (size_t i = 0; i < figure.legend.size(); ++i) {
    draw_barred(out, figure.legend[i].text, figure.measured_legend[i], figure.box.legend_x, top);
    top += figure.measured_legend[i].extent.height;
  }
}

}  // namespace

LabelIndices label_indices(const StereoState& s, const StereogramFigureOptions& options) {
  return options.four_index && on_hexagonal_axes(cell_of(s)) ? LabelIndices::kFour
                                                             : LabelIndices::kThree;
}

FigureScale paper_figure_scale(double map_diameter_cm) {
  return {.twips_per_unit = kTrueCentimetreScale * map_diameter_cm};
}

FigureScale picture_figure_scale(double map_diameter_cm) {
  return {.twips_per_unit = kScreenScale * map_diameter_cm,
          .dot_radius = kPictureDotRadius,
          .square_half_side = kPictureSquareHalfSide,
          .ring_radius = kPictureRingRadius,
          .label_points = kPictureLabelPoints};
}

std::vector<FigurePole> labelled_poles(const StereoState& s, const StereogramFigureOptions& options,
                                       const FigureScale& scale) {
  std::vector<FigurePole> poles;
  for (int i = 0; i < s.pl_n; ++i) {
    add_labelled(poles, s, {PoleKind::kPlane, s.pl_h[i], s.pl_k[i], s.pl_l[i]}, s.pl_prj_z[i],
                 s.pl_prj_y[i], options, scale);
  }
  if (options.directions) {
    for (int i = 0; i < s.dr_n; ++i) {
      add_labelled(poles, s, {PoleKind::kDirection, s.dr_u[i], s.dr_v[i], s.dr_w[i]}, s.dr_prj_z[i],
                   s.dr_prj_y[i], options, scale);
    }
  }
  return poles;
}

std::vector<PaperDisc> figure_markers(const StereoState& s, const StereogramFigureOptions& options,
                                      const FigureScale& scale) {
  std::vector<PaperDisc> markers;
  for (int i = 0; i < s.pl_n; ++i) {
    markers.push_back({paper_point(scale, s.pl_prj_z[i], s.pl_prj_y[i]), scale.dot_radius});
  }
  if (options.directions) {
    for (int i = 0; i < s.dr_n; ++i) {
      markers.push_back({paper_point(scale, s.dr_prj_z[i], s.dr_prj_y[i]),
                         scale.square_half_side * std::sqrt(2.0)});
    }
  }
  markers.push_back({{0, 0}, scale.ring_radius});
  return markers;
}

LabelLayout place_figure_labels(const StereoState& s, const StereogramFigureOptions& options,
                                const FigureScale& scale, std::span<const FigurePole> poles,
                                std::span<const MeasuredLabel> measured) {
  const std::vector<PaperDisc> markers = figure_markers(s, options, scale);
  std::vector<LabelRequest> requests;
  for (size_t i = 0; i < poles.size(); ++i) {
    // Each label names the marker drawn at its own pole.
    const auto marker = std::find_if(markers.begin(), markers.end(), [&](const PaperDisc& disc) {
      return disc.centre == poles[i].marker;
    });
    requests.push_back({.marker = static_cast<int>(marker - markers.begin()),
                        .width = measured[i].extent.width,
                        .height = measured[i].extent.height,
                        .rank = largest_index(poles[i].pole)});
  }
  const PaperDisc primitive{{0, 0}, scale.twips_per_unit * kPrimitiveRadius};
  return place_labels(primitive, markers, requests);
}

std::vector<LegendLine> stereogram_figure_legend(const StereoState& s,
                                                 const StereogramFigureOptions& options,
                                                 int labels_left_out) {
  const std::string unit = options.crystal_name.empty() ? "" : " Å";
  std::vector<LegendLine> lines{
      {.text = crystal_name(options) + "　a = " + length_text(s.at) + unit +
               ", b = " + length_text(s.bt) + unit + ", c = " + length_text(s.ct) + unit +
               "　α = " + angle_text(s.alphat) + ", β = " + angle_text(s.betat) +
               ", γ = " + angle_text(s.gammat),
       .bars = {}}};
  LegendLine view{.text = "中心 ", .bars = {}};
  append(view, centre_label(s, options));
  view.text += "　直径 " + plain_decimal_text(s.MapD) + " cm　上半球";
  if (const std::optional<Pole> right = pole_on_the_right(s)) {
    view.text += "　右端 ";
    append(view, pole_label(*right, label_indices(s, options)));
  }
  lines.push_back(view);
  if (!options.zone_axes.empty()) {
    LegendLine zones{.text = "晶帯 ", .bars = {}};
    for (size_t i = 0; i < options.zone_axes.size(); ++i) {
      if (i > 0) zones.text += "、";
      append(zones, pole_label(options.zone_axes[i], label_indices(s, options)));
    }
    lines.push_back(zones);
  }
  if (labels_left_out > 0) {
    lines.push_back({.text = std::to_string(labels_left_out) + " 個のラベルを省略", .bars = {}});
  }
  return lines;
}

std::string stereogram_figure_title(const StereoState& s, const StereogramFigureOptions& options) {
  return stereogram_page_title() + " " + crystal_name(options) + " " +
         searchable_text(centre_label(s, options)) + " " + plain_decimal_text(s.MapD) + " cm";
}

PageGeometry stereogram_figure_geometry(const StereoState& s) {
  if (is_calibrated(s.page_geometry)) return s.page_geometry;
  return {.units = PageUnits::true_centimetres, .stretch = PageScale{}, .shift = std::nullopt};
}

void draw_stereogram_figure(StereoState& s, DrawingSurface& printer,
                            const StereogramFigure& figure) {
  s.page_geometry = stereogram_figure_geometry(s);
  s.pr_cnt_x = figure.box.centre_x;
  s.pr_cnt_y = figure.box.centre_y;
  const double cx = s.pr_cnt_x;
  const double cy = s.pr_cnt_y;
  const StereogramFigureOptions& options = figure.options;
  {
    const PrinterTarget target(s, printer);
    if (options.net) draw_wulff_net(s);
    if (options.zones) draw_zone_circles(s);
    draw_zone_axes(s, printer, figure, cx, cy);
    printer.SetForeColor(0);
    printer.SetDrawStyle(0);
    printer.SetDrawWidth(kPrimitiveWidth);
    printer.Circle(cx, cy, figure.scale.twips_per_unit * kPrimitiveRadius);
    printer.SetDrawWidth(1);
    draw_figure_poles(printer, s, figure, cx, cy);
  }
  draw_legend(printer, figure);
  printer.EndDoc();
}

void draw_figure_poles(DrawingSurface& out, const StereoState& s, const StereogramFigure& figure,
                       double cx, double cy) {
  const FigureScale& scale = figure.scale;
  for (int i = 0; i < s.pl_n; ++i) {
    const PaperPoint p = paper_point(scale, s.pl_prj_z[i], s.pl_prj_y[i]);
    draw_dot(out, cx + p.x, cy + p.y, scale.dot_radius);
  }
  if (figure.options.directions) {
    for (int i = 0; i < s.dr_n; ++i) {
      const PaperPoint p = paper_point(scale, s.dr_prj_z[i], s.dr_prj_y[i]);
      draw_square(out, cx + p.x, cy + p.y, scale.square_half_side);
    }
  }
  out.Circle(cx, cy, scale.ring_radius);
  draw_labels(out, figure, cx, cy);
}

}  // namespace wulff
