#include "core/stereogram/coordinate_mapping.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {
namespace {

class CoordinateMapping : public testing::Test {
 protected:
  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
};

TEST_F(CoordinateMapping, ScreenPlacement) {
  EXPECT_EQ(座標変換x(*state, 0), 4500);
  EXPECT_EQ(座標変換y(*state, 0), 4050);
  EXPECT_EQ(座標変換x(*state, 100), 8500);
  EXPECT_EQ(座標変換y(*state, 100), 50);
  EXPECT_EQ(座標変換r(*state, 100), 4000);
}

TEST_F(CoordinateMapping, PrinterPlacementFollowsOutDevAndTheCentre) {
  state->OutDev = OutDevice::pr;
  EXPECT_DOUBLE_EQ(座標変換x(*state, 100), 11400);
  EXPECT_DOUBLE_EQ(座標変換y(*state, 100), 1300);
  EXPECT_DOUBLE_EQ(座標変換r(*state, 100), 5700);
  state->pr_cnt_x = 1000;
  state->pr_cnt_y = 2000;
  state->MapD = 10;
  EXPECT_DOUBLE_EQ(座標変換x(*state, -100), 1000 - 2850);
  EXPECT_DOUBLE_EQ(座標変換y(*state, -100), 2000 + 2850);
}

TEST_F(CoordinateMapping, InverseUndoesTheScreenPlacementWhateverOutDevSays) {
  for (double map_d : {20.0, 7.5, 1.0}) {
    state->MapD = map_d;
    for (double v : {-101.0, -37.25, 0.0, 12.5, 99.9}) {
      state->OutDev = OutDevice::ds;
      const double x = 座標変換x(*state, v);
      const double y = 座標変換y(*state, v);
      state->OutDev = OutDevice::pr;
      EXPECT_NEAR(逆座標変換x(*state, x), v, 1e-12);
      EXPECT_NEAR(逆座標変換y(*state, y), v, 1e-12);
    }
  }
}

TEST(CircleHelpers, CircleThroughAPointAndTwoOppositeRimPoints) {
  // Through (0, 50) and +-(100, 0): centre (0, -75), radius 125.
  const double d = 2500 - 10000;
  const double a = 中心a(0, 50, 100, 0, d);
  const double b = 中心b(0, 50, 100, 0, d);
  EXPECT_DOUBLE_EQ(a, 0);
  EXPECT_DOUBLE_EQ(b, -75);
  EXPECT_DOUBLE_EQ(円r(0, 50, 100, 0, 10000, d, a, b), 125);
  EXPECT_DOUBLE_EQ(円r(100, 0, 0, 0, 0, 0, a, b), 125);
  EXPECT_DOUBLE_EQ(円r(-100, 0, 0, 0, 0, 0, a, b), 125);
}

TEST(CircleHelpers, AngleAboutACentreCoversTheWholeTurn) {
  struct Case {
    const char* name;
    double x, y, a, b, angle;
  };
  const Case cases[] = {
      {"first quadrant", 1, 1, 0, 0, kPi / 4},
      {"second quadrant", -1, 1, 0, 0, 3 * kPi / 4},
      {"third quadrant", -1, -1, 0, 0, 5 * kPi / 4},
      {"fourth quadrant", 1, -1, 0, 0, 7 * kPi / 4},
      {"right", 2, 0, 0, 0, 0},
      {"left", -2, 0, 0, 0, kPi},
      {"straight above", 0, 3, 0, 0, kPi / 2},
      {"straight below", 0, -3, 0, 0, 3 * kPi / 2},
      {"about another centre", 5, 7, 4, 6, kPi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(pi2rad(c.x, c.y, c.a, c.b), c.angle, 1e-15);
  }
}

}  // namespace
}  // namespace wulff
