#include "core/stereogram/zone_trace.h"

#include <cmath>
#include <numbers>

#include "core/base/stereo_state.h"

namespace wulff {
namespace {

constexpr double kPrimitiveRadius = 100;
// An axis this close (sine or cosine of its tilt) to the centre or the primitive lies there
// within rounding; the drawn zone then differs from the primitive or the diameter by far less
// than any pen.
constexpr double kOnCentreOrRim = 1e-9;

}  // namespace

ZoneTrace zone_trace(const StereoState& s, int u, int v, int w) {
  // The axis in view coordinates, where -x points to the centre of the stereogram.
  double x = u * s.z_xatt + v * s.z_xbtt + w * s.z_xctt;
  double y = u * s.z_yatt + v * s.z_ybtt + w * s.z_yctt;
  double z = u * s.z_zatt + v * s.z_zbtt + w * s.z_zctt;
  const double length = std::sqrt(x * x + y * y + z * z);
  // The axis and its opposite have the same zone: take the end on the drawn hemisphere.
  const double sign = x > 0 ? -1 : 1;
  x *= sign / length;
  y *= sign / length;
  z *= sign / length;
  const double cos_tilt = -x;
  const double sin_tilt = std::hypot(y, z);

  ZoneTrace zone;
  if (sin_tilt < kOnCentreOrRim) return zone;
  // The stereogram's X is the view's z, its Y the view's y; the ends lie a quarter turn from the
  // axis' pole.
  const StereoPoint towards_pole{z / sin_tilt, y / sin_tilt};
  zone.from = {-kPrimitiveRadius * towards_pole.y, kPrimitiveRadius * towards_pole.x};
  zone.to = {-zone.from.x, -zone.from.y};
  if (cos_tilt < kOnCentreOrRim) {
    zone.shape = ZoneTrace::Shape::kDiameter;
    return zone;
  }
  zone.shape = ZoneTrace::Shape::kArc;
  const double offset = kPrimitiveRadius * sin_tilt / cos_tilt;
  zone.centre = {offset * towards_pole.x, offset * towards_pole.y};
  zone.radius = kPrimitiveRadius / cos_tilt;
  zone.start = std::atan2(zone.from.y - zone.centre.y, zone.from.x - zone.centre.x);
  // Seen from the centre, the ends lie 90° − θ either side of the direction away from the pole.
  zone.sweep = std::numbers::pi - 2 * std::atan2(sin_tilt, cos_tilt);
  return zone;
}

}  // namespace wulff
