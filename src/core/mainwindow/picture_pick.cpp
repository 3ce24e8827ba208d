#include "core/mainwindow/picture_pick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/crystal/pole_angle.h"
#include "core/crystal/state_cell.h"
#include "core/mainwindow/recalculation.h"
#include "core/stereogram/coordinate_mapping.h"

namespace wulff {
namespace {

constexpr double kPrimitiveRadius = 100;  // stereogram units
constexpr double kPickRingRadius = 105;   // twips: round a marker of 45 and its centre ring of 90

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The point of the sphere of unit radius a position projects from: the inverse stereographic
// projection from the lower pole onto the equatorial plane.
std::array<double, 3> on_sphere(const PicturePick& pick) {
  const double r2 = kPrimitiveRadius * kPrimitiveRadius;
  const double rho2 = pick.x * pick.x + pick.y * pick.y;
  const double d = r2 + rho2;
  return {2 * kPrimitiveRadius * pick.x / d, 2 * kPrimitiveRadius * pick.y / d, (r2 - rho2) / d};
}

void consider(std::optional<PicturePick>& best, double& best_q, const StereoState& s,
              const Pole& pole, double px, double py, double x, double y) {
  const double dx = 座標変換x(s, px) - x;
  const double dy = 座標変換y(s, py) - y;
  const double q = dx * dx + dy * dy;
  if (q < best_q) {
    best_q = q;
    best = PicturePick{.pole = pole, .x = px, .y = py, .view = picture_view_of(s)};
  }
}

}  // namespace

PictureView picture_view_of(const StereoState& s) {
  return {.cell = cell_of(s), .h = s.ht, .k = s.kt, .l = s.lt, .coss = s.Coss, .sins = s.Sins};
}

std::optional<PicturePick> nearest_marked_pole(const StereoState& s, bool directions, double x,
                                               double y, double reach) {
  if (s.fincalc != 1) return std::nullopt;
  std::optional<PicturePick> best;
  double best_q = reach * reach;
  for (int i = 0; i < s.pl_n; ++i) {
    consider(best, best_q, s, {PoleKind::kPlane, s.pl_h[i], s.pl_k[i], s.pl_l[i]}, s.pl_prj_z[i],
             s.pl_prj_y[i], x, y);
  }
  if (directions) {
    for (int i = 0; i < s.dr_n; ++i) {
      consider(best, best_q, s, {PoleKind::kDirection, s.dr_u[i], s.dr_v[i], s.dr_w[i]},
               s.dr_prj_z[i], s.dr_prj_y[i], x, y);
    }
  }
  return best;
}

std::optional<PicturePick> pole_in_view(const StereoState& s, const Pole& pole) {
  if (s.fincalc != 1) return std::nullopt;
  const bool plane = pole.kind == PoleKind::kPlane;
  const int n = plane ? s.pl_n : s.dr_n;
  for (int i = 0; i < n; ++i) {
    const Pole listed = plane ? Pole{pole.kind, s.pl_h[i], s.pl_k[i], s.pl_l[i]}
                              : Pole{pole.kind, s.dr_u[i], s.dr_v[i], s.dr_w[i]};
    if (listed != pole) continue;
    return PicturePick{.pole = pole,
                       .x = plane ? s.pl_prj_z[i] : s.dr_prj_z[i],
                       .y = plane ? s.pl_prj_y[i] : s.dr_prj_y[i],
                       .view = picture_view_of(s)};
  }
  return std::nullopt;
}

std::optional<PicturePick> picked_point(const StereoState& s, double x, double y) {
  const PicturePick pick{.pole = std::nullopt,
                         .x = 逆座標変換x(s, x),
                         .y = 逆座標変換y(s, y),
                         .view = picture_view_of(s)};
  if (std::hypot(pick.x, pick.y) > kPrimitiveRadius) return std::nullopt;
  return pick;
}

bool point_at_pole(StereoState& s, const PicturePick& pick) {
  if (s.fMouseDown == 1 && !calc_and_draw(s)) return false;
  s.fMouseDown = 1;
  s.pointedPx = pick.x;
  s.pointedPy = pick.y;
  s.PictureStereo->Circle(座標変換x(s, pick.x), 座標変換y(s, pick.y), kPickRingRadius);
  return true;
}

double angle_from_centre_degrees(const PicturePick& pick) {
  return degrees(2 * std::atan(std::hypot(pick.x, pick.y) / kPrimitiveRadius));
}

std::optional<double> angle_between_picks_degrees(const PicturePick& a, const PicturePick& b) {
  if (a.pole && b.pole) {
    if (a.view.cell != b.view.cell) return std::nullopt;
    return angle_between_degrees(a.view.cell, *a.pole, *b.pole);
  }
  if (a.view != b.view) return std::nullopt;
  const std::array<double, 3> p = on_sphere(a), q = on_sphere(b);
  const double cos = p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
  return degrees(std::acos(std::clamp(cos, -1.0, 1.0)));
}

}  // namespace wulff
