#pragma once

namespace wulff {

struct StereoState;

// Fills the plane-pole table with the projected normals g = h a* + k b* + l c* (rotated
// reciprocal basis) of the planes with indices in -skr..skr that pass chk_ijk and the cut-off
// |g| <= skr1 * min(|a*|, |b*|, |c*|). Marks every low-index pole (indices -1..1) with
// plot_point and prints its label "h k l" from the mark's centre. Resets dr_sel_n. When the
// table is full the line "err : data too many" goes to the main window and the enumeration ends.
void calc_plane_poles(StereoState& state);

// The same for the directions r = u a + v b + w c (rotated direct basis) into the direction
// table; the low-index ones are marked (no label) and listed in dr_sel row 0. Then draws the
// zone circles on the picture, unless the table became full.
void calc_direction_poles(StereoState& state);

// True when sqrt(i^2 + j^2 + k^2) <= n and i, j, k have no common divisor above 1. Uses
// ijk_work.
bool chk_ijk(StereoState& state, int i, int j, int k, int n);

// True when the three values in ijk_work have a common divisor other than 1 (0, 0, 0 has
// divisor 0). Reduces them by remainders; slot 2 ends holding the greatest common divisor.
bool div_same(StereoState& state);

// 0 if ijk_work slot 0 is not zero, else 1 if slot 1 is not zero, else 2.
int get_m(const StereoState& state);

// One exchange pass over ijk_work: slots 0-1, 1-2, 1-2, each pair swapped when the later value
// is smaller. Leaves the largest value in slot 2.
void sort_ijk(StereoState& state);

// The pole mark: a circle of 10 twips at the screen placement of (x, y), always on
// PictureStereo. The picture's current position is then the mark's centre.
void plot_point(const StereoState& state, double x, double y);

}  // namespace wulff
