#include "core/geometry/view_rotation.h"

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {

double solve_coef_a(const StereoState& s, double vx, double vy, double vz) {
  const double d =
      determinant(s.xatt, s.yatt, s.zatt, s.xbtt, s.ybtt, s.zbtt, s.xctt, s.yctt, s.zctt);
  return determinant(vx, vy, vz, s.xbtt, s.ybtt, s.zbtt, s.xctt, s.yctt, s.zctt) / d;
}

double solve_coef_b(const StereoState& s, double vx, double vy, double vz) {
  const double d =
      determinant(s.xatt, s.yatt, s.zatt, s.xbtt, s.ybtt, s.zbtt, s.xctt, s.yctt, s.zctt);
  return determinant(s.xatt, s.yatt, s.zatt, vx, vy, vz, s.xctt, s.yctt, s.zctt) / d;
}

double solve_coef_c(const StereoState& s, double vx, double vy, double vz) {
  const double d =
      determinant(s.xatt, s.yatt, s.zatt, s.xbtt, s.ybtt, s.zbtt, s.xctt, s.yctt, s.zctt);
  return determinant(s.xatt, s.yatt, s.zatt, s.xbtt, s.ybtt, s.zbtt, vx, vy, vz) / d;
}

}  // namespace wulff
