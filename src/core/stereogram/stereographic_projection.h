#pragma once

namespace wulff {

struct StereoState;

// Projects the vector (rec_x, rec_y, rec_z), given in a frame whose -x axis points to the centre
// of the stereogram, from S = (1, 0, 0) onto the plane x = 0. True: the pole lies on the drawn
// hemisphere (unit x component below 0.01) and prj_x = 0, prj_y, prj_z hold its stereogram
// coordinates (primitive radius 100). False: too short or on the far side; prj_* are unchanged.
bool calc_projected_r_point(StereoState& state, double rec_x, double rec_y, double rec_z);

}  // namespace wulff
