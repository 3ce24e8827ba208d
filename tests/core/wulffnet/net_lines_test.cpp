#include "core/wulffnet/net_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {
namespace {

double distance(NetPoint p, NetPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

class NetLines : public testing::Test {
 protected:
  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
};

TEST_F(NetLines, NetPointsLandWhereTheStereographicNetPutsThem) {
  for (int angle : {2, 10, 45, 88}) {
    SCOPED_TRACE(angle);
    const NetPoint on_equator = project_net_point(*state, 0, angle);
    EXPECT_NEAR(on_equator.x, 100 * std::tan(angle * kPi / 360), 1e-9);
    EXPECT_NEAR(on_equator.y, 0, 1e-12);
    const NetPoint on_central_meridian = project_net_point(*state, angle, 0);
    EXPECT_NEAR(on_central_meridian.x, 0, 1e-12);
    EXPECT_NEAR(on_central_meridian.y, 100 * std::tan(angle * kPi / 360), 1e-9);
    const NetPoint on_rim = project_net_point(*state, angle, 90);
    EXPECT_NEAR(std::hypot(on_rim.x, on_rim.y), 100, 1e-9);
  }
  const NetPoint pole = project_net_point(*state, 90, 30);
  EXPECT_NEAR(pole.x, 0, 1e-9);
  EXPECT_NEAR(pole.y, 100, 1e-9);
}

TEST_F(NetLines, MeridiansAreGreatCirclesThroughTheirNetPoints) {
  for (int lambda : {2, 10, 36, 88, -10, -64}) {
    SCOPED_TRACE(lambda);
    const NetLine thin = thin_meridian(*state, lambda);
    const NetLine thick = thick_meridian(*state, lambda);
    // A great circle through both poles: centre on the equator, radius 100 / sin(lambda).
    EXPECT_NEAR(thick.radius, 100 / std::abs(std::sin(lambda * kPi / 180)), 1e-9);
    EXPECT_NEAR(thin.radius, thick.radius, 1e-9);
    EXPECT_NEAR(thin.centre.x, thick.centre.x, 1e-9);
    EXPECT_NEAR(thick.centre.y, 0, 1e-12);
    for (int phi : {-80, -30, 0, 45, 80}) {
      const NetPoint p = project_net_point(*state, phi, lambda);
      EXPECT_NEAR(distance(p, thin.centre), thin.radius, 1e-9 * thin.radius);
      EXPECT_NEAR(distance(p, thick.centre), thick.radius, 1e-9 * thick.radius);
    }
    EXPECT_NEAR(distance(thin.a, project_net_point(*state, 80, lambda)), 0, 1e-9);
    EXPECT_NEAR(distance(thin.b, project_net_point(*state, -80, lambda)), 0, 1e-9);
    EXPECT_EQ(thick.a.y, 100);
    EXPECT_EQ(thick.b.y, -100);
  }
  // The thin meridian at 10 degrees crosses the equator at 100 tan 5 degrees.
  const NetLine ten = thin_meridian(*state, 10);
  EXPECT_NEAR(ten.centre.x + ten.radius * (ten.centre.x < 0 ? 1 : -1), 8.7489, 1e-4);
}

TEST_F(NetLines, ParallelsAreSmallCirclesAboutTheNetPoles) {
  for (int phi : {2, 14, 50, 80, 88}) {
    SCOPED_TRACE(phi);
    const NetLine north = northern_parallel(*state, phi);
    const NetLine south = southern_parallel(*state, phi);
    const double radians = phi * kPi / 180;
    EXPECT_NEAR(north.radius, 100 / std::tan(radians), 1e-9 * north.radius);
    EXPECT_NEAR(north.centre.y, 100 / std::sin(radians), 1e-9 * north.radius);
    EXPECT_NEAR(south.radius, north.radius, 1e-9 * north.radius);
    EXPECT_NEAR(south.centre.y, -north.centre.y, 1e-9 * north.radius);
    for (int lambda : {-90, -40, 0, 25, 90}) {
      EXPECT_NEAR(distance(project_net_point(*state, phi, lambda), north.centre), north.radius,
                  1e-9 * north.radius);
      EXPECT_NEAR(distance(project_net_point(*state, -phi, lambda), south.centre), south.radius,
                  1e-9 * north.radius);
    }
  }
}

}  // namespace
}  // namespace wulff
