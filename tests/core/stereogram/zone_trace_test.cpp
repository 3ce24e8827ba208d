#include "core/stereogram/zone_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "core/crystal/crystal_table.h"
#include "core/mainwindow/recalculation.h"
#include "support/recorded_stereo.h"

namespace wulff {
namespace {

using Shape = ZoneTrace::Shape;

// Stereogram units: the tables and the trace agree to rounding.
constexpr double kTolerance = 1e-6;

struct ZoneCase {
  std::string name;
  std::string crystal;
  int h, k, l;  // the centre pole
  int u, v, w;  // the zone axis
  Shape shape;
};

double distance(StereoPoint p, StereoPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The anticlockwise turn from angle a to angle b, in [0, 2π).
double turn_between(double a, double b) {
  const double turn = std::fmod(b - a, 2 * std::numbers::pi);
  return turn < 0 ? turn + 2 * std::numbers::pi : turn;
}

class ZoneTraceOfAnyAxis : public RecordedStereoTest {
 protected:
  void calculate(const ZoneCase& c) {
    const std::optional<TeachingCrystal> crystal = find_crystal(c.crystal);
    ASSERT_TRUE(crystal);
    s.at = crystal->cell.a, s.bt = crystal->cell.b, s.ct = crystal->cell.c;
    s.alphat = crystal->cell.alpha, s.betat = crystal->cell.beta, s.gammat = crystal->cell.gamma;
    s.ht = c.h, s.kt = c.k, s.lt = c.l;
    s.skr = 3;
    ASSERT_TRUE(calc_and_draw(s));
  }
};

// Every plane of the zone, hu + kv + lw = 0, has its pole from the tables on the trace worked out
// from the axis alone: on an arc, on the part of it inside the primitive.
TEST_F(ZoneTraceOfAnyAxis, PassesThroughThePolesOfEveryPlaneOfTheZone) {
  const ZoneCase cases[] = {
      {"rock salt (001), zone [111]", "nacl", 0, 0, 1, 1, 1, 1, Shape::kArc},
      {"rock salt (001), zone [1̄13]", "nacl", 0, 0, 1, -1, 1, 3, Shape::kArc},
      {"rock salt (001), zone [311], a large circle", "nacl", 0, 0, 1, 3, 1, 1, Shape::kArc},
      {"rock salt (001), zone [110] through the centre", "nacl", 0, 0, 1, 1, 1, 0,
       Shape::kDiameter},
      {"rock salt (001), zone [001] on the primitive", "nacl", 0, 0, 1, 0, 0, 1, Shape::kPrimitive},
      {"quartz (0001), zone [100] through the centre", "quartz", 0, 0, 1, 1, 0, 0,
       Shape::kDiameter},
      {"quartz (101), zone [1̄11] through (101) at the centre", "quartz", 1, 0, 1, -1, 1, 1,
       Shape::kDiameter},
      {"quartz (101), zone [111]", "quartz", 1, 0, 1, 1, 1, 1, Shape::kArc},
      {"gypsum (010), zone [101] through (010) at the centre", "gypsum", 0, 1, 0, 1, 0, 1,
       Shape::kDiameter},
      {"gypsum (010), zone [111]", "gypsum", 0, 1, 0, 1, 1, 1, Shape::kArc},
      {"gypsum (010), zone [010] on the primitive", "gypsum", 0, 1, 0, 0, 1, 0, Shape::kPrimitive},
      {"kyanite (111), zone [21̄0]", "kyanite", 1, 1, 1, 2, -1, 0, Shape::kArc},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    calculate(c);
    const ZoneTrace zone = zone_trace(s, c.u, c.v, c.w);
    ASSERT_EQ(zone.shape, c.shape);
    if (c.shape != Shape::kPrimitive) {
      EXPECT_NEAR(distance(zone.from, {}), 100, kTolerance);
      EXPECT_NEAR(distance(zone.to, {}), 100, kTolerance);
      EXPECT_NEAR(distance(zone.from, zone.to), 200, kTolerance) << "the ends of a diameter";
    }
    if (c.shape == Shape::kArc) {
      EXPECT_NEAR(distance(zone.from, zone.centre), zone.radius, kTolerance);
      EXPECT_NEAR(distance(zone.to, zone.centre), zone.radius, kTolerance);
      EXPECT_GT(zone.sweep, 0);
      EXPECT_LT(zone.sweep, std::numbers::pi);
    }
    int on_zone = 0;
    for (int i = 0; i < s.pl_n; ++i) {
      const StereoPoint pole{s.pl_prj_z[i], s.pl_prj_y[i]};
      // The tables keep poles a little below the primitive too, beyond the drawn zone.
      if (s.pl_h[i] * c.u + s.pl_k[i] * c.v + s.pl_l[i] * c.w != 0 ||
          distance(pole, {}) > 100 + kTolerance) {
        continue;
      }
      ++on_zone;
      SCOPED_TRACE(std::to_string(s.pl_h[i]) + " " + std::to_string(s.pl_k[i]) + " " +
                   std::to_string(s.pl_l[i]));
      switch (c.shape) {
        case Shape::kPrimitive:
          EXPECT_NEAR(distance(pole, {}), 100, kTolerance);
          break;
        case Shape::kDiameter: {
          // Distance from the line through the ends, which passes through the centre.
          const double across = (pole.x * zone.from.y - pole.y * zone.from.x) / 100;
          EXPECT_NEAR(across, 0, kTolerance);
          break;
        }
        case Shape::kArc: {
          EXPECT_NEAR(distance(pole, zone.centre), zone.radius, kTolerance);
          const double angle = std::atan2(pole.y - zone.centre.y, pole.x - zone.centre.x);
          const double along = turn_between(zone.start, angle);
          // A pole at either end may come out a rounding either side of it.
          EXPECT_TRUE(along <= zone.sweep + kTolerance ||
                      along >= 2 * std::numbers::pi - kTolerance)
              << along << " of " << zone.sweep;
          break;
        }
      }
    }
    EXPECT_GE(on_zone, 3) << "too few poles to check the zone against";
  }
}

}  // namespace
}  // namespace wulff
