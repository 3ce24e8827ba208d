#include "core/mainwindow/pointing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Kind = RecordingSurface::Kind;
using Call = RecordingSurface::Call;

class Pointing : public RecordedStereoTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(calc_and_draw(s));
    t.picture.forget();
  }
  // The calls since the last clear of the picture.
  std::vector<Call> calls_since_clear() const {
    const std::vector<Call>& calls = t.picture.calls();
    const auto last_clear = std::find_if(calls.rbegin(), calls.rend(),
                                         [](const Call& c) { return c.kind == Kind::kCls; });
    return {last_clear.base(), calls.end()};
  }
  void expect_nothing_printed() const {
    EXPECT_TRUE(t.printer.calls().empty());
    EXPECT_TRUE(t.window.calls().empty());
  }
};

TEST_F(Pointing, DirectionModePicksTheNearestListedPole) {
  struct Case {
    std::string name;
    double x, y;
    int entry;  // of dr_sel
    int u, v, w;
  };
  const std::vector<Case> cases{
      {"the centre picks [100], the 13th entry", 4500, 4050, 12, 1, 0, 0},
      {"the top-left corner picks [0-1-1]", 0, 0, 0, 0, -1, -1},
      {"a click far outside the picture falls back to entry 0", 90000, 4050, 0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.picture.forget();
    s.fMouseDown = 0;
    picture_mouse_down(s, PointingMode::k方位指定, c.x, c.y);
    EXPECT_EQ(s.fMouseDown, 1);
    const int e = s.dr_sel[0][c.entry];
    EXPECT_EQ(s.dr_u[e], c.u);
    EXPECT_EQ(s.dr_v[e], c.v);
    EXPECT_EQ(s.dr_w[e], c.w);
    EXPECT_EQ(s.pointedPx, s.dr_prj_z[e]);
    EXPECT_EQ(s.pointedPy, s.dr_prj_y[e]);
    const std::vector<Call> calls = t.picture.calls();
    ASSERT_EQ(calls.size(), 1u);  // no redraw while no mark stands
    EXPECT_EQ(calls[0].kind, Kind::kCircle);
    EXPECT_EQ(calls[0].r, 30);
    EXPECT_NEAR(calls[0].x1, 4500 + 40 * s.pointedPx, 1e-9);
    EXPECT_NEAR(calls[0].y1, 4050 - 40 * s.pointedPy, 1e-9);
  }
  // [100] at the centre; [0-1-1] on the rim up and left, drawn at about (1672, 1222).
  EXPECT_NEAR(t.picture.calls()[0].x1, 4500 - 4000 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(t.picture.calls()[0].y1, 4050 - 4000 / std::sqrt(2.0), 1e-9);
  expect_nothing_printed();
}

TEST_F(Pointing, FreeModeTakesTheClickedPointWithADottedRay) {
  picture_mouse_down(s, PointingMode::k自由回転, 6500, 4050);
  EXPECT_EQ(s.pointedPx, 50);
  EXPECT_EQ(s.pointedPy, 0);
  EXPECT_EQ(s.fMouseDown, 1);
  const std::vector<Call> lines = t.picture.calls_of(Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 8500);
  EXPECT_EQ(lines[0].y1, 4050);
  EXPECT_EQ(lines[0].x2, 4500);
  EXPECT_EQ(lines[0].y2, 4050);
  EXPECT_EQ(lines[0].pen.style, 2);
  EXPECT_EQ(t.picture.pen().style, 0);
  expect_nothing_printed();
}

TEST_F(Pointing, ASecondClickRedrawsSoOnlyItsMarkStands) {
  picture_mouse_down(s, PointingMode::k自由回転, 6500, 4050);
  picture_mouse_down(s, PointingMode::k自由回転, 4500, 3050);
  EXPECT_EQ(t.picture.calls_of(Kind::kCls).size(), 1u);
  const std::vector<Call> since = calls_since_clear();
  std::vector<Call> dotted;
  std::copy_if(since.begin(), since.end(), std::back_inserter(dotted),
               [](const Call& c) { return c.kind == Kind::kLine && c.pen.style == 2; });
  ASSERT_EQ(dotted.size(), 1u);
  EXPECT_EQ(dotted[0].x1, 4500);  // the rim straight above
  EXPECT_EQ(dotted[0].y1, 50);
  EXPECT_EQ(s.pointedPy, 25);
  EXPECT_EQ(s.fMouseDown, 1);
}

TEST_F(Pointing, IgnoredClicks) {
  // A first mark, then clicks that must change nothing.
  picture_mouse_down(s, PointingMode::k自由回転, 6500, 4050);
  t.picture.forget();
  struct Case {
    std::string name;
    PointingMode mode;
    double x, y;
    double h, k, l;
  };
  const std::vector<Case> cases{
      {"free mode exactly at the centre", PointingMode::k自由回転, 4500, 4050, 1, 0, 0},
      {"the old mark cannot be removed: direction 0 0 0", PointingMode::k方位指定, 100, 100, 0, 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.ht = c.h;
    s.kt = c.k;
    s.lt = c.l;
    picture_mouse_down(s, c.mode, c.x, c.y);
    EXPECT_TRUE(t.picture.calls().empty());
    EXPECT_EQ(s.pointedPx, 50);
    EXPECT_EQ(s.pointedPy, 0);
    EXPECT_EQ(s.fMouseDown, 1);
  }
}

using PointingBeforeCalculation = RecordedStereoTest;

TEST_F(PointingBeforeCalculation, ClickChangesNothing) {
  picture_mouse_down(s, PointingMode::k方位指定, 6500, 4050);
  picture_mouse_down(s, PointingMode::k自由回転, 6500, 4050);
  EXPECT_TRUE(t.picture.calls().empty());
  EXPECT_EQ(s.fMouseDown, 0);
  EXPECT_EQ(s.pointedPx, 0);
  EXPECT_EQ(s.fincalc, 0);
}

}  // namespace
}  // namespace wulff
