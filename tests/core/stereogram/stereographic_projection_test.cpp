/*
 * Tests calc_projected_r_point, which scales a vector to unit length and, unless it is too short
 * or its x component is 0.01 or more, writes its projection into the state's prj fields and
 * returns true. Each case starts from a fresh state seeded with sentinel values, so a refusal can
 * be seen to leave them untouched.
 */
#include "core/stereogram/stereographic_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/base/stereo_state.h"

namespace wulff {
namespace {

// One input vector, whether it is projected, and the expected prj_y and prj_z when it is.
struct ProjectionCase {
  const char* name;
  double x, y, z;
  bool projected;
  double prj_y, prj_z;
};

TEST(CalcProjectedRPoint, ProjectsTheNearHemisphereOnly) {
  const double root_half = 1 / std::sqrt(2.0);
  const double just_below = 0.01 - 1e-9;  // unit x component just inside the accepted band
  const double rest = std::sqrt(1 - just_below * just_below);
  // The expected values follow 100 · unit y (or z) / (1 − unit x): (0, 3, 4) has unit (0, 0.6,
  // 0.8), giving 60 and 80.
  const ProjectionCase cases[] = {
      {"zero vector", 0, 0, 0, false, 0, 0},
      {"shorter than 0.00001", -0.000009, 0, 0, false, 0, 0},
      {"far pole", 1, 0, 0, false, 0, 0},
      {"band edge 0.01 is rejected", 0.01, std::sqrt(1 - 0.0001), 0, false, 0, 0},
      {"projection direction", -1, 0, 0, true, 0, 0},
      {"on the primitive", 0, 3, 4, true, 60, 80},
      {"45 degrees", -1, 1, 0, true, 100 * root_half / (1 + root_half), 0},
      {"length does not matter", -2, 2, 0, true, 100 * root_half / (1 + root_half), 0},
      {"just inside the band", just_below, rest, 0, true, 100 * rest / (1 - just_below), 0},
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<StereoState>();
    state->prj_x = 7;
    state->prj_y = 8;
    state->prj_z = 9;
    EXPECT_EQ(calc_projected_r_point(*state, c.x, c.y, c.z), c.projected);
    if (c.projected) {
      EXPECT_EQ(state->prj_x, 0);
      EXPECT_NEAR(state->prj_y, c.prj_y, 1e-9);
      EXPECT_NEAR(state->prj_z, c.prj_z, 1e-9);
    } else {
      EXPECT_EQ(state->prj_x, 7);  // a refusal leaves the last projection in place
      EXPECT_EQ(state->prj_y, 8);
      EXPECT_EQ(state->prj_z, 9);
    }
  }
}

TEST(CalcProjectedRPoint, BandBeyondThePrimitiveStaysWithinOnePercent) {
  auto state = std::make_unique<StereoState>();
  const double ux = 0.01 - 1e-12;
  ASSERT_TRUE(calc_projected_r_point(*state, ux, 0, std::sqrt(1 - ux * ux)));
  // With x just under 0.01, z is about 0.99995, so prj_z is about 100 · 0.99995 / 0.99 ≈ 101.005.
  EXPECT_GT(state->prj_z, 100);
  EXPECT_LT(state->prj_z, 101.006);
}

}  // namespace
}  // namespace wulff
