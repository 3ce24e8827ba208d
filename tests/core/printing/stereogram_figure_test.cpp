#include "core/printing/stereogram_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/base/page_geometry.h"
#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "core/crystal/crystal_table.h"
#include "core/crystal/pole_angle.h"
#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

constexpr double kDegree = std::numbers::pi / 180;

struct Case {
  std::string name;
  std::string crystal;
  int h, k, l;
  int label_index;
  bool directions_and_zones;
  bool four_index;

  StereogramFigureOptions options() const {
    StereogramFigureOptions shown;
    shown.label_index = label_index;
    shown.directions = shown.zones = directions_and_zones;
    shown.four_index = four_index;
    return shown;
  }
};

// The recording surface's metrics: a character half the font size wide, a line the font size.
MeasuredLabel measured_as_recorded(const PoleLabel& label) {
  const double char_width = kFigureLabelFontPoints * 10;
  MeasuredLabel measure{.extent = {.width = char_width * static_cast<double>(label.text.size()),
                                   .height = kFigureLabelFontPoints * 20},
                        .bars = {},
                        .bar_y = 0};
  for (const Overbar& bar : label.bars) {
    measure.bars.emplace_back(char_width * bar.begin, char_width * bar.end);
  }
  return measure;
}

class StereogramFigureDrawing : public RecordedStereoTest {
 protected:
  void calculate(const Case& c, const std::vector<Pole>& zone_axes = {}) {
    StereogramFigureOptions options = c.options();
    options.zone_axes = zone_axes;
    const std::optional<TeachingCrystal> crystal = find_crystal(c.crystal);
    ASSERT_TRUE(crystal);
    cell = crystal->cell;
    s.at = cell.a, s.bt = cell.b, s.ct = cell.c;
    s.alphat = cell.alpha, s.betat = cell.beta, s.gammat = cell.gamma;
    s.ht = c.h, s.kt = c.k, s.lt = c.l;
    s.skr = 3;
    ASSERT_TRUE(calc_and_draw(s));
    figure = {};
    figure.options = options;
    figure.scale = paper_figure_scale(s.MapD);
    figure.poles = labelled_poles(s, options, figure.scale);
    for (const FigurePole& pole : figure.poles) {
      figure.measured.push_back(measured_as_recorded(pole.label));
    }
    figure.placement = place_figure_labels(s, options, figure.scale, figure.poles, figure.measured);
    figure.legend = stereogram_figure_legend(s, options, figure.placement.left_out);
    for (const LegendLine& line : figure.legend) {
      figure.measured_legend.push_back(
          measured_as_recorded({.text = line.text, .bars = line.bars}));
    }
    figure.box = net_only_layout(s.MapD, TextExtent{.width = 4000, .height = 600});
    printed.forget();
    draw_stereogram_figure(s, printed, figure);
  }

  // Without the net: the zone circles, the engine's and the chosen ones.
  std::vector<Call> calls_before_the_primitive() const {
    std::vector<Call> drawn;
    for (const Call& call : printed.calls()) {
      if (call.kind == Kind::kCircle) break;
      drawn.push_back(call);
    }
    return drawn;
  }

  // The circles of the given radius, in the order drawn.
  std::vector<Call> circles_of_radius(double r) const {
    std::vector<Call> found;
    for (const Call& call : printed.calls_of(Kind::kCircle)) {
      if (std::abs(call.r - r) < 1e-9) found.push_back(call);
    }
    return found;
  }

  RecordingSurface printed;
  Cell cell;
  StereogramFigure figure;
};

// A point measured off the paper, taken back to the sphere by undoing the projection:
// ρ = R tan(θ/2) from the centre.
struct SpherePoint {
  double x, y, z;
};

SpherePoint on_sphere(const Call& dot, const Call& primitive) {
  const double dx = dot.x1 - primitive.x1;
  const double dy = primitive.y1 - dot.y1;
  const double theta = 2 * std::atan(std::hypot(dx, dy) / primitive.r);
  const double phi = std::atan2(dy, dx);
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

double degrees_between(const SpherePoint& p, const SpherePoint& q) {
  return std::acos(std::clamp(p.x * q.x + p.y * q.y + p.z * q.z, -1.0, 1.0)) / kDegree;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"rock salt [001], labels to 3", "nacl", 0, 0, 1, 3, false, true},
      {"rock salt [111] with directions and zones", "nacl", 1, 1, 1, 2, true, true},
      {"quartz [0001], four-index labels", "quartz", 0, 0, 1, 2, false, true},
      {"quartz (101), three-index labels", "quartz", 1, 0, 1, 2, false, false},
  };
  return all;
}

TEST_F(StereogramFigureDrawing, EveryPlanePoleLiesAtItsAngleFromTheCentreInTrueCentimetres) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    calculate(c);
    const double radius = s.MapD * kTwipsPerCentimetre / 2;
    const std::vector<Call> primitive = circles_of_radius(radius);
    ASSERT_EQ(primitive.size(), 1u);
    EXPECT_DOUBLE_EQ(primitive[0].x1, figure.box.centre_x);
    EXPECT_DOUBLE_EQ(primitive[0].y1, figure.box.centre_y);
    // The dots are drawn in table order.
    const std::vector<Call> dots = circles_of_radius(kPlaneDotRadius);
    ASSERT_EQ(dots.size(), static_cast<size_t>(s.pl_n));
    const Pole centre{PoleKind::kPlane, c.h, c.k, c.l};
    for (int i = 0; i < s.pl_n; ++i) {
      const Pole pole{PoleKind::kPlane, s.pl_h[i], s.pl_k[i], s.pl_l[i]};
      const double theta = *angle_between_degrees(cell, pole, centre) * kDegree;
      EXPECT_NEAR(std::hypot(dots[i].x1 - primitive[0].x1, dots[i].y1 - primitive[0].y1),
                  radius * std::tan(theta / 2), 0.05 * kTwipsPerMillimetre)
          << pole.h << pole.k << pole.l;
    }
  }
}

TEST_F(StereogramFigureDrawing, MeasuredPolesKeepTheAnglesBetweenTheirPlanes) {
  struct Pair {
    Pole p, q;
    std::optional<double> published;  // degrees, for the cubic ones
  };
  const auto plane = [](int h, int k, int l) { return Pole{PoleKind::kPlane, h, k, l}; };
  const std::vector<std::pair<size_t, std::vector<Pair>>> pairs_of_case{
      {0,
       {{plane(1, 0, 0), plane(1, 1, 1), 54.7356},
        {plane(1, 1, 0), plane(1, 1, 1), 35.2644},
        {plane(1, 1, 0), plane(0, 1, 1), 60}}},
      {2, {{plane(1, 0, 1), plane(0, 1, 1), std::nullopt}, {plane(1, 0, 0), plane(0, 1, 1), {}}}},
      {3, {{plane(1, 0, 1), plane(0, 1, 1), std::nullopt}, {plane(0, 0, 1), plane(1, 1, 2), {}}}},
  };
  for (const auto& [index, pairs] : pairs_of_case) {
    const Case& c = cases()[index];
    SCOPED_TRACE(c.name);
    calculate(c);
    const Call primitive = circles_of_radius(s.MapD * kTwipsPerCentimetre / 2).at(0);
    const std::vector<Call> dots = circles_of_radius(kPlaneDotRadius);
    const auto measured = [&](const Pole& pole) -> std::optional<SpherePoint> {
      for (int i = 0; i < s.pl_n; ++i) {
        if (s.pl_h[i] == pole.h && s.pl_k[i] == pole.k && s.pl_l[i] == pole.l) {
          return on_sphere(dots[static_cast<size_t>(i)], primitive);
        }
      }
      return std::nullopt;
    };
    for (const Pair& pair : pairs) {
      const std::optional<SpherePoint> p = measured(pair.p);
      const std::optional<SpherePoint> q = measured(pair.q);
      ASSERT_TRUE(p && q);
      const double expected = pair.published.value_or(*angle_between_degrees(cell, pair.p, pair.q));
      EXPECT_NEAR(degrees_between(*p, *q), expected, 0.05);
    }
  }
}

// How far a point lies from a drawn line.
double distance_from(const Call& line, double x, double y) {
  const double dx = line.x2 - line.x1;
  const double dy = line.y2 - line.y1;
  const double t =
      std::clamp(((x - line.x1) * dx + (y - line.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - line.x1 - t * dx, y - line.y1 - t * dy);
}

// The zone of any axis runs through the dots of the planes hu + kv + lw = 0, inside the
// primitive: chords of its circle, a diameter, or nothing beyond the primitive when the axis is at
// the centre. It is drawn in the pen of the engine's zone circles.
TEST_F(StereogramFigureDrawing, AChosenZoneRunsThroughThePolesOfItsPlanes) {
  const struct {
    const char* name;
    Pole axis;
    size_t fewest_lines, most_lines;
  } zones[] = {
      {"[111], radius √3 R", {PoleKind::kDirection, 1, 1, 1}, 100, 1000},
      {"[311], radius √11 R", {PoleKind::kDirection, 3, 1, 1}, 100, 1000},
      {"[1̄10], through the centre", {PoleKind::kDirection, -1, 1, 0}, 1, 1},
      {"[001], the primitive itself", {PoleKind::kDirection, 0, 0, 1}, 0, 0},
  };
  const Case& rock_salt = cases()[0];  // (001) at the centre, no zone circles of its own
  const double radius = s.MapD * kTwipsPerCentimetre / 2;
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.name);
    calculate(rock_salt, {zone.axis});
    const std::vector<Call> drawn = calls_before_the_primitive();
    EXPECT_GE(drawn.size(), zone.fewest_lines);
    EXPECT_LE(drawn.size(), zone.most_lines);
    if (drawn.empty()) continue;
    const Call primitive = circles_of_radius(radius).at(0);
    for (const Call& line : drawn) {
      ASSERT_EQ(line.kind, Kind::kLine);
      EXPECT_LE(std::hypot(line.x1 - primitive.x1, line.y1 - primitive.y1), radius + 1e-6);
    }
    EXPECT_NEAR(std::hypot(drawn.front().x1 - primitive.x1, drawn.front().y1 - primitive.y1),
                radius, 1e-6);
    EXPECT_NEAR(std::hypot(drawn.back().x2 - primitive.x1, drawn.back().y2 - primitive.y1), radius,
                1e-6);

    const std::vector<Call> dots = circles_of_radius(kPlaneDotRadius);
    int on_zone = 0;
    for (int i = 0; i < s.pl_n; ++i) {
      const Call& dot = dots[static_cast<size_t>(i)];
      if (s.pl_h[i] * zone.axis.h + s.pl_k[i] * zone.axis.k + s.pl_l[i] * zone.axis.l != 0 ||
          std::hypot(dot.x1 - primitive.x1, dot.y1 - primitive.y1) > radius + 1e-6) {
        continue;
      }
      ++on_zone;
      double nearest = std::numeric_limits<double>::infinity();
      for (const Call& line : drawn)
        nearest = std::min(nearest, distance_from(line, dot.x1, dot.y1));
      // A chord strays from its circle by 0.00125 mm at most.
      EXPECT_LT(nearest, 0.002 * kTwipsPerMillimetre)
          << s.pl_h[i] << " " << s.pl_k[i] << " " << s.pl_l[i];
    }
    EXPECT_GE(on_zone, 3);
  }

  // With the engine's zone circles: one pen for theirs and the chosen one.
  calculate(cases()[1]);
  const size_t engine_calls = calls_before_the_primitive().size();
  ASSERT_GT(engine_calls, 0u);
  calculate(cases()[1], {{PoleKind::kDirection, 1, 0, 3}});
  const std::vector<Call> with_chosen = calls_before_the_primitive();
  EXPECT_GT(with_chosen.size(), engine_calls);
  for (const Call& call : with_chosen) EXPECT_EQ(call.pen, with_chosen.front().pen);
}

bool overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool covers(const LabelBox& box, const PaperDisc& disc) {
  const double nearest_x = std::clamp(disc.centre.x, box.left, box.right);
  const double nearest_y = std::clamp(disc.centre.y, box.top, box.bottom);
  return std::hypot(nearest_x - disc.centre.x, nearest_y - disc.centre.y) < disc.radius;
}

TEST_F(StereogramFigureDrawing, PlacedLabelsNeitherOverlapNorCoverAMarker) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    calculate(c);
    const std::vector<PaperDisc> markers =
        figure_markers(s, c.options(), paper_figure_scale(s.MapD));
    std::vector<LabelBox> boxes;
    for (const std::optional<PlacedLabel>& label : figure.placement.labels) {
      if (label) boxes.push_back(label->box);
    }
    EXPECT_GT(boxes.size(), 3u);
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j]));
      for (const PaperDisc& marker : markers) EXPECT_FALSE(covers(boxes[i], marker));
    }
    // Every label is printed, with a bar over each negative index.
    size_t texts = 0;
    for (const Call& call : printed.calls_of(Kind::kText)) {
      texts += call.font_size == kFigureLabelFontPoints ? 1 : 0;
    }
    EXPECT_EQ(texts, boxes.size());
  }
}

TEST_F(StereogramFigureDrawing, LabelsHaveFourIndicesOnlyOnHexagonalAxesWhenAsked) {
  const auto labels_of = [&](const Case& c) {
    calculate(c);
    std::vector<std::string> texts;
    for (const FigurePole& pole : figure.poles) texts.push_back(pole.label.text);
    return texts;
  };
  const std::vector<std::string> quartz_four = labels_of(cases()[2]);
  EXPECT_NE(std::find(quartz_four.begin(), quartz_four.end(), "(0001)"), quartz_four.end());
  EXPECT_NE(std::find(quartz_four.begin(), quartz_four.end(), "(1010)"), quartz_four.end());
  const std::vector<std::string> quartz_three = labels_of(cases()[3]);
  EXPECT_NE(std::find(quartz_three.begin(), quartz_three.end(), "(101)"), quartz_three.end());
  const std::vector<std::string> cubic = labels_of(cases()[0]);
  EXPECT_NE(std::find(cubic.begin(), cubic.end(), "(111)"), cubic.end());
}

// Where a bar lies from the text it bars, in device units: the surface's twips times its stretch.
struct BarOnDevice {
  double from, to, down;
};

// Every overbar of the figure as drawn on the surface: a text's bars follow it, the placed labels'
// in their order and then the legend's.
std::vector<BarOnDevice> bars_on_device(const RecordingSurface& surface,
                                        const StereogramFigure& figure) {
  std::vector<size_t> bars_per_text;
  for (size_t i = 0; i < figure.poles.size(); ++i) {
    if (figure.placement.labels[i]) bars_per_text.push_back(figure.poles[i].label.bars.size());
  }
  for (const LegendLine& line : figure.legend) bars_per_text.push_back(line.bars.size());
  const PageScale& stretch = surface.page_scale();
  const std::vector<Call>& calls = surface.calls();
  std::vector<BarOnDevice> bars;
  size_t texts = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind != Kind::kText) continue;
    for (size_t bar = 1; bar <= bars_per_text.at(texts); ++bar) {
      const Call& line = calls.at(i + bar);
      EXPECT_EQ(line.kind, Kind::kLine);
      bars.push_back({.from = (line.x1 - calls[i].x1) * stretch.x,
                      .to = (line.x2 - calls[i].x1) * stretch.x,
                      .down = (line.y1 - calls[i].y1) * stretch.y});
    }
    ++texts;
  }
  EXPECT_EQ(texts, bars_per_text.size());
  return bars;
}

// A figure for a calibrated printer is stretched as its pages are, while text keeps its size on
// the device: each bar stays over the digits it bars.
TEST_F(StereogramFigureDrawing, ACalibrationStretchesTheFigureAndLeavesBarsOverTheirDigits) {
  calculate(cases()[1]);
  EXPECT_EQ(printed.page_scale(), PageScale{}) << "a state without calibration is drawn as is";
  const std::vector<BarOnDevice> unstretched = bars_on_device(printed, figure);

  const PageGeometry calibrated = calibrated_geometry({1.04, 0.97}, PrinterShift{1.5, -2});
  s.page_geometry = calibrated;
  printed.forget();
  draw_stereogram_figure(s, printed, figure);
  EXPECT_EQ(printed.page_scale(), calibrated.stretch);
  EXPECT_EQ(s.page_geometry, calibrated);
  const std::vector<BarOnDevice> stretched = bars_on_device(printed, figure);
  ASSERT_FALSE(unstretched.empty());
  ASSERT_EQ(stretched.size(), unstretched.size());
  for (size_t i = 0; i < stretched.size(); ++i) {
    EXPECT_NEAR(stretched[i].from, unstretched[i].from, 1e-9);
    EXPECT_NEAR(stretched[i].to, unstretched[i].to, 1e-9);
    EXPECT_NEAR(stretched[i].down, unstretched[i].down, 1e-9);
  }
}

TEST(StereogramFigureLegend, NamesTheCrystalCellCentreDiameterAndLeftOutLabels) {
  StereoState s;
  s.MapD = 20;
  s.ht = 1, s.kt = -1, s.lt = 0;
  const std::vector<LegendLine> unnamed = stereogram_figure_legend(s, {}, 0);
  ASSERT_EQ(unnamed.size(), 2u);
  EXPECT_EQ(unnamed[0].text, "単位胞　a = 1, b = 1, c = 1　α = 90°, β = 90°, γ = 90°");
  EXPECT_EQ(unnamed[1].text.rfind("中心 (110)　直径 20 cm　上半球", 0), 0u);
  // The bar over the centre pole's 1̄ lands on it in the line's bytes.
  const std::string before_bar = "中心 (1";
  ASSERT_FALSE(unnamed[1].bars.empty());
  EXPECT_EQ(unnamed[1].bars[0], (Overbar{.begin = static_cast<int>(before_bar.size()),
                                         .end = static_cast<int>(before_bar.size()) + 1}));
  StereogramFigureOptions rock_salt;
  rock_salt.crystal_name = "岩塩";
  const std::vector<LegendLine> named = stereogram_figure_legend(s, rock_salt, 4);
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[0].text.rfind("岩塩　a = 1 Å", 0), 0u);
  EXPECT_EQ(named[2].text, "4 個のラベルを省略");
}

// The chosen zones get a line of their own, their axes written as the labels are: four indices
// on hexagonal axes.
TEST(StereogramFigureLegend, NamesTheChosenZonesAfterTheCentre) {
  StereoState s;
  StereogramFigureOptions options;
  options.zone_axes = {{PoleKind::kDirection, 1, 1, 1}, {PoleKind::kDirection, -1, 1, 0}};
  const std::vector<LegendLine> cubic = stereogram_figure_legend(s, options, 2);
  ASSERT_EQ(cubic.size(), 4u);
  EXPECT_EQ(cubic[2].text, "晶帯 [111]、[110]");
  const std::string before_bar = "晶帯 [111]、[";
  EXPECT_EQ(cubic[2].bars,
            (std::vector<Overbar>{{.begin = static_cast<int>(before_bar.size()),
                                   .end = static_cast<int>(before_bar.size()) + 1}}));
  EXPECT_EQ(cubic[3].text, "2 個のラベルを省略");

  s.gammat = 120;
  options.zone_axes = {{PoleKind::kDirection, 1, 0, 0}};
  EXPECT_EQ(stereogram_figure_legend(s, options, 0).at(2).text, "晶帯 [2110]");
  EXPECT_EQ(stereogram_figure_legend(s, {}, 0).size(), 2u) << "no zones, no line";
}

}  // namespace
}  // namespace wulff
