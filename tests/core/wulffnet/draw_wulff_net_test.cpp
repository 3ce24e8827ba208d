#include "core/wulffnet/draw_wulff_net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"
#include "core/wulffnet/net_lines.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;

// Consecutive calls of one kind in one pen, counted.
struct CallRun {
  Kind kind;
  Pen pen;
  int count;
  friend bool operator==(const CallRun&, const CallRun&) = default;
};

std::ostream& operator<<(std::ostream& out, const CallRun& run) {
  static const char* names[] = {"Cls", "Line", "Circle", "Arc", "Text", "Picture", "EndDoc"};
  return out << names[static_cast<int>(run.kind)] << " x" << run.count << " pen(" << run.pen.color
             << "," << run.pen.width << "," << run.pen.style << ")";
}

std::vector<CallRun> runs_of(const RecordingSurface& surface) {
  std::vector<CallRun> runs;
  for (const auto& call : surface.calls()) {
    if (!runs.empty() && runs.back().kind == call.kind && runs.back().pen == call.pen) {
      ++runs.back().count;
    } else {
      runs.push_back({call.kind, call.pen, 1});
    }
  }
  return runs;
}

class WulffNet : public testing::Test {
 protected:
  WulffNet() {
    state->PictureStereo = &picture;
    state->Printer = &printer;
  }

  RecordingSurface& draw(OutDevice device) {
    state->OutDev = device;
    draw_wulff_net(*state);
    return device == OutDevice::ds ? picture : printer;
  }

  double centre_x() const { return state->OutDev == OutDevice::ds ? 4500 : state->pr_cnt_x; }
  double centre_y() const { return state->OutDev == OutDevice::ds ? 4050 : state->pr_cnt_y; }
  double primitive() const { return (state->OutDev == OutDevice::ds ? 200 : 285) * state->MapD; }

  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
  RecordingSurface picture;
  RecordingSurface printer;
};

TEST_F(WulffNet, DefaultScreenNetPassesPensChainsAndArcs) {
  const RecordingSurface& surface = draw(OutDevice::ds);
  const Pen thick{0, 1, 0};
  const Pen thin{10, 1, 0};
  // 2 to 14 degrees are chains on the screen: thin meridians of 80 segments, thick ones of 90,
  // parallels of two half chains of 46.
  const std::vector<CallRun> expected = {
      {Kind::kLine, thick, 2},                              // the two diameters
      {Kind::kLine, thin, 7 * 80}, {Kind::kArc, thin, 37},  // thin meridians, right
      {Kind::kLine, thin, 7 * 80}, {Kind::kArc, thin, 37},  // and left
      {Kind::kLine, thick, 90},    {Kind::kArc, thick, 7},  // thick meridians, right
      {Kind::kLine, thick, 90},    {Kind::kArc, thick, 7},  // and left
      {Kind::kLine, thin, 7 * 92}, {Kind::kArc, thin, 33},  // thin northern parallels
      {Kind::kLine, thick, 92},    {Kind::kArc, thick, 7},  // thick northern parallels
      {Kind::kLine, thin, 7 * 92}, {Kind::kArc, thin, 33},  // thin southern parallels
      {Kind::kLine, thick, 92},    {Kind::kArc, thick, 7},  // thick southern parallels
      {Kind::kCircle, thick, 1},                            // the primitive circle
  };
  EXPECT_EQ(runs_of(surface), expected);

  const auto lines = surface.calls_of(Kind::kLine);
  EXPECT_EQ(lines[0].x1, 4500);
  EXPECT_EQ(lines[0].y1, 50);
  EXPECT_EQ(lines[0].x2, 4500);
  EXPECT_EQ(lines[0].y2, 8050);
  EXPECT_EQ(lines[1].x1, 500);
  EXPECT_EQ(lines[1].y1, 4050);
  EXPECT_EQ(lines[1].x2, 8500);
  EXPECT_EQ(lines[1].y2, 4050);
  const auto circle = surface.calls_of(Kind::kCircle).front();
  EXPECT_EQ(circle.x1, 4500);
  EXPECT_EQ(circle.y1, 4050);
  EXPECT_EQ(circle.r, 4000);
  EXPECT_EQ(picture.pen(), (Pen{0, 1, 0}));
}

TEST_F(WulffNet, PrinterNetUsesPrinterPensAndPlacement) {
  state->ThickStyle = 3;  // line types count only on the screen
  state->ThinStyle = 5;
  state->pr_cnt_x = 6000;
  state->pr_cnt_y = 8000;
  const RecordingSurface& surface = draw(OutDevice::pr);
  const Pen thick{0, 3, 0};
  const Pen thin{10, 1, 0};
  // On paper chains reach about 22.3 degrees for meridians and 20.8 for parallels.
  const std::vector<CallRun> expected = {
      {Kind::kLine, thick, 2},      {Kind::kLine, thin, 11 * 80}, {Kind::kArc, thin, 33},
      {Kind::kLine, thin, 11 * 80}, {Kind::kArc, thin, 33},       {Kind::kLine, thick, 2 * 90},
      {Kind::kArc, thick, 6},       {Kind::kLine, thick, 2 * 90}, {Kind::kArc, thick, 6},
      {Kind::kLine, thin, 10 * 92}, {Kind::kArc, thin, 30},       {Kind::kLine, thick, 2 * 92},
      {Kind::kArc, thick, 6},       {Kind::kLine, thin, 10 * 92}, {Kind::kArc, thin, 30},
      {Kind::kLine, thick, 2 * 92}, {Kind::kArc, thick, 6},       {Kind::kCircle, thick, 1},
  };
  EXPECT_EQ(runs_of(surface), expected);
  const auto lines = surface.calls_of(Kind::kLine);
  EXPECT_DOUBLE_EQ(lines[0].y1, 8000 - 5700);
  EXPECT_DOUBLE_EQ(lines[1].x2, 6000 + 5700);
  const auto circle = surface.calls_of(Kind::kCircle).front();
  EXPECT_EQ(circle.x1, 6000);
  EXPECT_EQ(circle.y1, 8000);
  EXPECT_DOUBLE_EQ(circle.r, 5700);
  EXPECT_TRUE(picture.calls().empty());
  EXPECT_EQ(state->OutObj, &printer);
}

TEST_F(WulffNet, ScreenPensIgnoreWidthsAndKeepTypes) {
  state->ThickWidth = 7;
  state->ThinWidth = 4;
  state->ThickStyle = 2;
  state->ThinStyle = 5;
  state->ThickColor = 12;
  state->ThinColor = 1;
  const RecordingSurface& surface = draw(OutDevice::ds);
  for (const auto& call : surface.calls()) {
    const bool thick = call.pen.color == 12;
    EXPECT_EQ(call.pen, thick ? (Pen{12, 1, 2}) : (Pen{1, 1, 5}));
  }
  EXPECT_EQ(surface.pen(), (Pen{0, 1, 0}));
}

TEST_F(WulffNet, EveryArcIsTheShortArcInsideThePrimitive) {
  for (OutDevice device : {OutDevice::ds, OutDevice::pr}) {
    const RecordingSurface& surface = draw(device);
    for (const auto& arc : surface.calls_of(Kind::kArc)) {
      double sweep = arc.end - arc.start;
      if (sweep < 0) sweep += 2 * kPi;
      ASSERT_GT(sweep, 0);
      ASSERT_LE(sweep, kPi);
      for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double angle = arc.start + f * sweep;
        // Angles are anticlockwise on the page, where y grows downwards.
        const double x = arc.x1 + arc.r * std::cos(angle);
        const double y = arc.y1 - arc.r * std::sin(angle);
        ASSERT_LE(std::hypot(x - centre_x(), y - centre_y()), primitive() * (1 + 1e-9));
      }
    }
  }
}

TEST_F(WulffNet, ChainsJoinUpAndStayNearThePrimitive) {
  state->Limit_r = 0;  // every meridian and parallel a chain
  const RecordingSurface& surface = draw(OutDevice::ds);
  const auto lines = surface.calls_of(Kind::kLine);
  EXPECT_TRUE(surface.calls_of(Kind::kArc).empty());
  int breaks = 0;
  double farthest = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].x1 != lines[i - 1].x2 || lines[i].y1 != lines[i - 1].y2) ++breaks;
    farthest = std::max(farthest, std::hypot(lines[i].x2 - 4500, lines[i].y2 - 4050));
  }
  // One break between the two diameters, then one at the start of each meridian (44 thin and 8
  // thick a side) and each half chain of a parallel (2 halves of 40 + 8 parallels a hemisphere).
  EXPECT_EQ(breaks, 1 + 2 * (44 + 8) + 2 * 2 * (40 + 8));
  // Parallels of 74 degrees and more end just behind the rim, by less than 1 %.
  EXPECT_GT(farthest, 4000);
  EXPECT_LT(farthest, 4000 * 1.01);
}

TEST_F(WulffNet, RadiusEqualToLimitGivesAChain) {
  const double radius = 40 * thick_meridian(*state, 30).radius;
  auto thick_arcs_of_radius = [&] {
    picture.forget();
    draw(OutDevice::ds);
    int count = 0;
    for (const auto& arc : picture.calls_of(Kind::kArc)) {
      if (arc.pen.color == 0 && std::abs(arc.r - radius) < 1e-6) ++count;
    }
    return count;
  };
  state->Limit_r = radius;
  EXPECT_EQ(thick_arcs_of_radius(), 0);
  state->Limit_r = std::nextafter(radius, 1e9);
  EXPECT_EQ(thick_arcs_of_radius(), 2);  // the thick meridians at 30 degrees, left and right
}

TEST_F(WulffNet, IntervalsAboveALimitDrawNothingOfThatFamily) {
  state->ThickInterval = 90;
  state->ThinInterval = 85;
  const RecordingSurface& surface = draw(OutDevice::ds);
  const Pen thick{0, 1, 0};
  const Pen thin{10, 1, 0};
  // Thin meridians at 85 only, no thin parallel beyond 80, no thick line beyond 89.
  const std::vector<CallRun> expected = {
      {Kind::kLine, thick, 2},
      {Kind::kArc, thin, 2},
      {Kind::kCircle, thick, 1},
  };
  EXPECT_EQ(runs_of(surface), expected);
}

TEST_F(WulffNet, ThickParallelsStopBelow90) {
  state->ThickInterval = 15;
  state->ThinInterval = 14;
  draw(OutDevice::ds);
  int thick_parallel_arcs = 0;
  for (const auto& arc : picture.calls_of(Kind::kArc)) {
    // Parallel centres lie on the vertical axis.
    if (arc.pen.color == 0 && std::abs(arc.x1 - 4500) < 1e-6) ++thick_parallel_arcs;
  }
  // 15 (just below the chain limit of 14.9), 30, 45, 60, 75 in each hemisphere; not 90.
  EXPECT_EQ(thick_parallel_arcs, 2 * 5);
}

}  // namespace
}  // namespace wulff
