#include "core/stereogram/zone_circles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

constexpr double kPi = 3.141592653589793;
constexpr double kArcRadius = 40 * 100 * 1.4142135623730951;  // 141.42 units at 40 twips each

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// The entry of dr_sel that lists the direction [u v w].
int entry_of(const StereoState& s, int u, int v, int w) {
  for (int i = 0; i < s.dr_sel_n; ++i) {
    const int e = s.dr_sel[0][i];
    if (s.dr_u[e] == u && s.dr_v[e] == v && s.dr_w[e] == w) return i;
  }
  return -1;
}

// The plane poles of the table on the zone [u v w], in table order.
std::vector<int> zone_poles(const StereoState& s, int u, int v, int w) {
  std::vector<int> poles;
  for (int j = 0; j < s.pl_n; ++j) {
    if (s.pl_h[j] * u + s.pl_k[j] * v + s.pl_l[j] * w == 0) poles.push_back(j);
  }
  return poles;
}

// Draws the zone of [u v w] alone, as entry 0 of dr_sel, and returns the lines it drew.
std::vector<Call> draw_zone_alone(RecordedStereo& t, int u, int v, int w) {
  StereoState& s = *t.state;
  const int i = entry_of(s, u, v, w);
  EXPECT_GE(i, 0);
  s.dr_sel[0][0] = s.dr_sel[0][i];
  s.dr_sel_n = 1;
  t.picture.forget();
  draw_zone_circles(s);
  return t.picture.calls_of(Kind::kLine);
}

// The arc's mid-point lies inside the primitive circle of the screen.
void expect_arc_inside(const Call& arc) {
  double end = arc.end;
  if (end < arc.start) end += 2 * kPi;
  EXPECT_LE(end - arc.start, kPi + 1e-12);
  const double middle = (arc.start + end) / 2;
  const double x = arc.x1 + arc.r * std::cos(middle);
  const double y = arc.y1 - arc.r * std::sin(middle);
  EXPECT_LT(distance(x, y, 4500, 4050), 4000);
}

class DefaultZones : public RecordedStereoTest {
 protected:
  void calculate() {
    ASSERT_TRUE(calc_and_draw(s));
    lines = t.picture.calls_of(Kind::kLine);
    arcs = t.picture.calls_of(Kind::kArc);
  }

  std::vector<Call> lines, arcs;
};

TEST_F(DefaultZones, DiametersForRimAxesArcsForTheTiltedOnesNothingForTheCentre) {
  calculate();
  // [010], [0-10], [001], [00-1], [011], [0-1-1], [01-1], [0-11]: the two axes and the two
  // diagonals of the primitive circle, each twice, with ends on the rim.
  ASSERT_EQ(lines.size(), 8u);
  std::vector<double> directions;
  for (const Call& line : lines) {
    EXPECT_NEAR(distance(line.x1, line.y1, 4500, 4050), 4000, 1e-9);
    EXPECT_NEAR(distance(line.x2, line.y2, 4500, 4050), 4000, 1e-9);
    EXPECT_NEAR(line.x1 + line.x2, 9000, 1e-9);  // through the centre
    EXPECT_NEAR(line.y1 + line.y2, 8100, 1e-9);
    // The line's direction in eighths of a turn, either way along it: 0 .. 3.
    const double angle = std::atan2(line.y2 - line.y1, line.x2 - line.x1);
    directions.push_back(std::fmod(std::round(angle / (kPi / 4)) + 8, 4));
  }
  std::sort(directions.begin(), directions.end());
  EXPECT_EQ(directions, (std::vector<double>{0, 0, 1, 1, 2, 2, 3, 3}));

  // [110], [1-10], [101], [10-1]: arcs of 141.42 units about points 100 units beyond the rim.
  ASSERT_EQ(arcs.size(), 4u);
  for (const Call& arc : arcs) {
    EXPECT_NEAR(arc.r, kArcRadius, 1e-9);
    EXPECT_NEAR(distance(arc.x1, arc.y1, 4500, 4050), 4000, 1e-9);
    expect_arc_inside(arc);
  }
  const int i110 = entry_of(s, 1, 1, 0);
  ASSERT_GE(i110, 0);
  const auto arc110 = std::find_if(arcs.begin(), arcs.end(), [](const Call& arc) {
    return std::abs(arc.x1 - 4500) < 1e-9 && std::abs(arc.y1 - 8050) < 1e-9;
  });
  ASSERT_NE(arc110, arcs.end());
  EXPECT_NEAR(arc110->start, kPi / 4, 1e-12);
  EXPECT_NEAR(arc110->end, 3 * kPi / 4, 1e-12);
}

TEST_F(DefaultZones, RecordTheNearestPoleAndTheZonePoles) {
  calculate();
  // [110]: Q is the pole of (1 -1 0), and the rows list the nine poles with h + k = 0.
  const int i = entry_of(s, 1, 1, 0);
  ASSERT_GE(i, 0);
  const int q = s.dr_sel[1][i];
  ASSERT_GE(q, 0);
  EXPECT_EQ(s.pl_h[q], 1);
  EXPECT_EQ(s.pl_k[q], -1);
  EXPECT_EQ(s.pl_l[q], 0);
  EXPECT_NEAR(s.pl_prj_y[q], 41.42135623730951, 1e-12);
  const std::vector<int> expected = zone_poles(s, 1, 1, 0);
  ASSERT_EQ(expected.size(), 9u);
  for (std::size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(s.dr_sel[2 + row][i], expected[row]) << row;
  }
  // Zones drawn as diameters and the primitive itself have no nearest pole.
  for (const auto& [u, v, w] : {std::array{0, 1, 0}, std::array{0, -1, 1}, std::array{1, 0, 0}}) {
    const int entry = entry_of(s, u, v, w);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(s.dr_sel[1][entry], -1);
  }
}

TEST(ZoneLimit, ArcUpToLimitRChainAboveIt) {
  struct Case {
    std::string name;
    double limit_r;
    std::size_t arcs;
  };
  const std::vector<Case> cases{
      {"radius equals Limit_r", kArcRadius, 4},
      {"radius just above Limit_r", std::nextafter(kArcRadius, 0.0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedStereo fresh;
    fresh.state->Limit_r = c.limit_r;
    ASSERT_TRUE(calc_and_draw(*fresh.state));
    EXPECT_EQ(fresh.picture.calls_of(Kind::kArc).size(), c.arcs);
  }
}

TEST_F(DefaultZones, ChainRunsFromAThroughEveryZonePoleToB) {
  s.Limit_r = 5000;
  calculate();
  ASSERT_TRUE(arcs.empty());
  // Eight diameters, then per arc zone a chain through its nine poles: ten lines.
  ASSERT_EQ(lines.size(), 8u + 4 * 10);

  // [110] on its circle about (4500, 8050), from A = (8500, 4050) to B = (500, 4050).
  const std::vector<Call> chain = draw_zone_alone(t, 1, 1, 0);
  ASSERT_EQ(chain.size(), 10u);
  EXPECT_EQ(chain.front().x1, 8500);  // from A
  EXPECT_EQ(chain.back().x1, 500);    // the last line from B
  for (std::size_t k = 0; k < chain.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(distance(chain[k].x1, chain[k].y1, 4500, 8050), kArcRadius, 1e-6);
    EXPECT_NEAR(distance(chain[k].x2, chain[k].y2, 4500, 8050), kArcRadius, 1e-6);
    if (k == 0) continue;
    // Each later line runs from the next pole back to the previous one, leftwards.
    EXPECT_EQ(chain[k].x2, k == 1 ? chain[0].x2 : chain[k - 1].x1);
    if (k + 1 < chain.size()) {
      EXPECT_LT(chain[k].x1, chain[k].x2);
    }
  }
  for (int row = 2; row < 11; ++row) EXPECT_EQ(s.dr_sel[row][0], -1) << row;
}

TEST_F(DefaultZones, PrinterPlacementAndPrinterRadiusDecideTheArcs) {
  calculate();
  t.picture.forget();
  s.OutDev = OutDevice::pr;
  draw_zone_circles(s);
  EXPECT_TRUE(t.picture.calls().empty());
  const std::vector<Call> printed = t.printer.calls_of(Kind::kArc);
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_EQ(t.printer.calls_of(Kind::kLine).size(), 8u);
  const double radius = 2.85 * 20 * 141.42135623730951;
  for (const Call& arc : printed) {
    EXPECT_NEAR(arc.r, radius, 1e-9);
    EXPECT_NEAR(distance(arc.x1, arc.y1, 5700, 7000), 5700, 1e-9);
  }
  // Between the screen radius (5657) and the printer's (8061): an arc on the screen only.
  t.printer.forget();
  s.Limit_r = 7000;
  draw_zone_circles(s);
  EXPECT_TRUE(t.printer.calls_of(Kind::kArc).empty());
}

// Zones the default cell never produces.

using OpenZones = RecordedStereoTest;

TEST_F(OpenZones, WithoutAPoleInsideTheZoneIsFoundFromItsAxis) {
  // A tetragonal cell with a long c axis: the cut-off keeps only the planes (0 0 1) and
  // (0 0 -1), both on the rim, on the zone [110].
  s.ct = 10;
  ASSERT_TRUE(calc_and_draw(s));
  const int i = entry_of(s, 1, 1, 0);
  ASSERT_GE(i, 0);
  EXPECT_EQ(s.dr_sel[1][i], -1);
  EXPECT_EQ(zone_poles(s, 1, 1, 0), (std::vector<int>{s.dr_sel[2][i], s.dr_sel[3][i]}));
  // Still the great circle it is in the cubic cell.
  const std::vector<Call> arcs = t.picture.calls_of(Kind::kArc);
  const auto arc110 = std::find_if(arcs.begin(), arcs.end(), [](const Call& arc) {
    return std::abs(arc.x1 - 4500) < 1e-9 && std::abs(arc.y1 - 8050) < 1e-9;
  });
  ASSERT_NE(arc110, arcs.end());
  EXPECT_NEAR(arc110->r, kArcRadius, 1e-9);
  EXPECT_NEAR(arc110->start, kPi / 4, 1e-12);
  EXPECT_NEAR(arc110->end, 3 * kPi / 4, 1e-12);
}

// The lines of a chain about the zone circle of [110] in the default view.
void expect_chain_follows_the_110_circle(const std::vector<Call>& chain) {
  ASSERT_GT(chain.size(), 1u);
  double highest = 4050;
  for (const Call& line : chain) {
    EXPECT_NEAR(distance(line.x1, line.y1, 4500, 8050), kArcRadius, 1e-6);
    EXPECT_NEAR(distance(line.x2, line.y2, 4500, 8050), kArcRadius, 1e-6);
    EXPECT_LE(distance(line.x1, line.y1, line.x2, line.y2), 5 * 40 + 1e-9);
    EXPECT_LE(distance(line.x1, line.y1, 4500, 4050), 4000 + 1e-9);
    highest = std::min(highest, line.y1);
  }
  // Up to the zone's point nearest the centre, (0, 41.42).
  EXPECT_NEAR(highest, 4050 - 40 * 41.42135623730951, 5);
}

TEST_F(OpenZones, ChainWithoutANextPoleFollowsTheCircleToB) {
  // The tetragonal cell above: from (0 0 1) at A the next pole, (0 0 -1) at B, is 200 units
  // away.
  s.ct = 10;
  s.Limit_r = 0;
  ASSERT_TRUE(calc_and_draw(s));
  const std::vector<Call> chain = draw_zone_alone(t, 1, 1, 0);
  // A to the pole at A (length 0), then chords along the circle, the last one from B.
  ASSERT_GT(chain.size(), 2u);
  EXPECT_EQ(chain.front().x1, 8500);
  EXPECT_EQ(chain.front().x2, 8500);
  EXPECT_EQ(chain.back().x1, 500);
  EXPECT_NEAR(chain.back().y1, 4050, 1e-9);
  for (std::size_t k = 1; k < chain.size(); ++k) EXPECT_EQ(chain[k].x2, chain[k - 1].x1);
  expect_chain_follows_the_110_circle(chain);
  // The rows in table order: (0 0 -1) never reached, (0 0 1) used.
  ASSERT_GE(s.dr_sel[2][0], 0);
  EXPECT_EQ(s.pl_l[s.dr_sel[2][0]], -1);
  EXPECT_EQ(s.dr_sel[3][0], -1);
}

// One listed direction [110] with its axis pole at (0, -rho) and no plane poles at all.
class LoneAxis : public RecordedStereoTest {
 protected:
  void draw(double rho, double limit_r) {
    s.dr_sel_n = 1;
    s.dr_sel[0][0] = 0;
    s.dr_u[0] = 1;
    s.dr_v[0] = 1;
    s.dr_w[0] = 0;
    s.dr_prj_z[0] = 0;
    s.dr_prj_y[0] = -rho;
    s.dr_sel[1][0] = 7;  // stale
    s.pl_n = 0;
    s.Limit_r = limit_r;
    t.picture.forget();
    draw_zone_circles(s);
  }
};

TEST_F(LoneAxis, NinetyNineIsStillAnArcJustAboveIsADiameter) {
  draw(99, 1e9);
  ASSERT_EQ(t.picture.calls_of(Kind::kArc).size(), 1u);
  EXPECT_TRUE(t.picture.calls_of(Kind::kLine).empty());
  EXPECT_EQ(s.dr_sel[1][0], -1);
  // Through A, B and the zone's point nearest the centre, 100 / 199 units above it.
  const Call arc = t.picture.calls_of(Kind::kArc)[0];
  const double top = 4050 - 40 * 100.0 / 199;
  EXPECT_NEAR(distance(arc.x1, arc.y1, 4500, top), arc.r, 1e-6 * arc.r);
  EXPECT_NEAR(distance(arc.x1, arc.y1, 8500, 4050), arc.r, 1e-6 * arc.r);

  draw(99.0001, 1e9);
  const std::vector<Call> lines = t.picture.calls_of(Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(t.picture.calls_of(Kind::kArc).empty());
  EXPECT_NEAR(lines[0].y1, 4050, 1e-9);
  EXPECT_NEAR(lines[0].y2, 4050, 1e-9);
}

TEST_F(LoneAxis, ChainWithoutAnyPoleFollowsTheCircleFromAToB) {
  // rho = 41.42: the axis of [110] in the default view.
  draw(41.42135623730951, 0);
  const std::vector<Call> chain = t.picture.calls_of(Kind::kLine);
  EXPECT_TRUE(t.picture.calls_of(Kind::kArc).empty());
  ASSERT_FALSE(chain.empty());
  EXPECT_NEAR(chain.front().x2, 8500, 1e-9);  // the first chord leaves A
  EXPECT_NEAR(chain.back().x1, 500, 1e-9);    // the last one reaches B
  expect_chain_follows_the_110_circle(chain);
}

TEST_F(OpenZones, ZoneWithMoreThanFortyNinePolesIsDrawnWholeAndRecordedAsFarAsTheRowsGo) {
  s.skr = 10;  // the zone [110] then holds 69 planes
  s.skr1 = 10;
  ASSERT_TRUE(calc_and_draw(s));
  const int i = entry_of(s, 1, 1, 0);
  ASSERT_GE(i, 0);
  const std::vector<int> poles = zone_poles(s, 1, 1, 0);
  ASSERT_EQ(poles.size(), 69u);
  for (int row = 2; row < kDrSelRows; ++row) EXPECT_EQ(s.dr_sel[row][i], poles[row - 2]) << row;
  const int q = s.dr_sel[1][i];
  EXPECT_EQ(s.pl_h[q], 1);  // still (1 -1 0), nearest the centre
  EXPECT_EQ(s.pl_k[q], -1);
  EXPECT_EQ(s.pl_l[q], 0);

  // As a chain: every one of the 69 poles is a vertex, and all recorded rows are used.
  s.Limit_r = 0;
  const std::vector<Call> chain = draw_zone_alone(t, 1, 1, 0);
  EXPECT_EQ(chain.size(), 69u + 1);
  for (const Call& line : chain) {
    EXPECT_NEAR(distance(line.x1, line.y1, 4500, 8050), kArcRadius, 1e-6);
  }
  for (int row = 2; row < kDrSelRows; ++row) EXPECT_EQ(s.dr_sel[row][0], -1) << row;
}

}  // namespace
}  // namespace wulff
