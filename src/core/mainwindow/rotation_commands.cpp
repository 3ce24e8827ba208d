#include "core/mainwindow/rotation_commands.h"

#include <cmath>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/geometry/lattice_geometry.h"
#include "core/geometry/view_rotation.h"
#include "core/mainwindow/recalculation.h"

namespace wulff {
namespace {

// tan 5.0006 degrees: the tilt of one arrow step.
constexpr double kStep = 0.0875;

struct Vector3 {
  double x, y, z;
};

// An arrow's step vector s (the new projection direction in the old view) and keep vector w
// (the axis of the tilt, which must stay in place on the screen).
struct ArrowMotion {
  Vector3 step;
  Vector3 keep;
  bool keeps_vertical;  // w is the vertical axis (← →) rather than the horizontal one (↓ ↑)
};

ArrowMotion motion_of(Arrow arrow) {
  switch (arrow) {
    case Arrow::kLeft:
      return {{-1, 0, kStep}, {0, 1, 0}, true};
    case Arrow::kRight:
      return {{-1, 0, -kStep}, {0, 1, 0}, true};
    case Arrow::kDown:
      return {{-1, kStep, 0}, {0, 0, 1}, false};
    case Arrow::kUp:
      return {{-1, -kStep, 0}, {0, 0, 1}, false};
  }
  return {};
}

// Two decimals, an exact half going to the even neighbour (the default rounding mode).
double round_to_hundredths(double value) { return std::nearbyint(100 * value) / 100; }

}  // namespace

bool redraw_stereogram(StereoState& s) {
  if (!has_projection_direction(s)) return false;
  s.PictureStereo->Cls();
  return calc_and_draw(s);
}

bool arrow_command(StereoState& s, Arrow arrow) {
  if (s.fincalc != 1) return false;
  const ArrowMotion motion = motion_of(arrow);
  const Vector3& step = motion.step;
  const Vector3& keep = motion.keep;
  s.ht = round_to_hundredths(solve_coef_a(s, step.x, step.y, step.z));
  s.kt = round_to_hundredths(solve_coef_b(s, step.x, step.y, step.z));
  s.lt = round_to_hundredths(solve_coef_c(s, step.x, step.y, step.z));

  // The keep axis as a crystal vector, from the basis of the old view.
  const double alpha = solve_coef_a(s, keep.x, keep.y, keep.z);
  const double beta = solve_coef_b(s, keep.x, keep.y, keep.z);
  const double gamma = solve_coef_c(s, keep.x, keep.y, keep.z);
  calc_projection_frame(s);
  const double y = rotay(s, alpha, beta, gamma);
  const double z = rotaz(s, alpha, beta, gamma);
  const double r = std::sqrt(y * y + z * z);
  // Turn the new view so that the keep axis points where it pointed before.
  if (motion.keeps_vertical) {
    s.Coss = y / r;
    s.Sins = z / r;
  } else {
    s.Sins = -y / r;
    s.Coss = z / r;
  }
  calc_and_draw(s);
  return true;
}

bool turn_to_pointed_command(StereoState& s) {
  if (s.fincalc != 1) return false;
  const double rho = std::sqrt(s.pointedPx * s.pointedPx + s.pointedPy * s.pointedPy);
  if (rho == 0 || !has_projection_direction(s)) return false;
  // Cosine and sine of the pointed position's angle, clockwise from the upward vertical.
  const double c = s.pointedPy / rho;
  const double sn = s.pointedPx / rho;
  const double coss = c * s.Coss - sn * s.Sins;
  const double sins = c * s.Sins + sn * s.Coss;
  s.Coss = coss;
  s.Sins = sins;
  redraw_stereogram(s);
  s.fMouseDown = 0;
  return true;
}

}  // namespace wulff
