#include "core/stereogram/stereographic_projection.h"

#include <cmath>

#include "core/base/stereo_state.h"

namespace wulff {

bool calc_projected_r_point(StereoState& state, double rec_x, double rec_y, double rec_z) {
  const double length = std::sqrt(rec_x * rec_x + rec_y * rec_y + rec_z * rec_z);
  if (length < 0.00001) return false;
  const double ux = rec_x / length;
  if (ux >= 0.01) return false;
  // The ray from S = (1, 0, 0) through the unit vector u meets the plane x = 0 at
  // 100 u / (1 - ux) in the y and z directions; 1 - ux is at least 0.99 here.
  const double scale = 100 / ((1 - ux) * length);
  state.prj_x = 0;
  state.prj_y = scale * rec_y;
  state.prj_z = scale * rec_z;
  return true;
}

}  // namespace wulff
