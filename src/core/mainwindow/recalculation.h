#pragma once

#include <string>
#include <string_view>

namespace wulff {

struct StereoState;

// True when ht, kt, lt give a view axis: the plane normal h a* + k b* + l c* of the cell is not
// zero and its squared length lies within the double range, so that the frame can divide by it.
// False too for a cell whose basis, as built, has no volume (a nearly flat cell whose height
// rounds or snaps to 0), since it has no reciprocal basis.
bool has_projection_direction(const StereoState& state);

// Rebuilds and redraws the whole stereogram on PictureStereo: the net under everything when
// fWulff is 1, the bases and the frame for ht, kt, lt, the lattice in view coordinates (with
// the in-plane turn Coss, Sins), the pole and direction tables with their marks and labels, the
// zone circles, the primitive circle and the centre mark; sets fincalc. The 計算 command runs it
// and then shows ht, kt, lt in the boxes. Returns false, with neither the picture nor the state
// changed, when there is no projection direction (h = k = l = 0).
bool calc_and_draw(StereoState& state);

// ウルフOK: redraws a calculated stereogram (with the net when fWulff is 1); before the first
// calculation adds the net alone to the picture, without clearing it.
void wulff_ok_command(StereoState& state);

// The index a box h, k, l (and its spinner VScroll1, VScroll2, VScroll3) sets.
enum class DirectionIndex { kH, kK, kL };

// Enter in a box h, k, l: the index := the number the text begins with (0 when none). Returns
// the box's new text, the index's plain decimal text. Nothing is recalculated.
std::string commit_direction_index(StereoState& state, DirectionIndex index, std::string_view text);

// A change of the index spinner to position p (1000 at the top, -1000 at the bottom): the index
// steps by exactly 1 up or down against the last position seen, whatever the distance, then
// the stereogram is recalculated unless ht = kt = lt = 0. Returns the box's new text.
std::string step_direction_index(StereoState& state, DirectionIndex index, int position);

}  // namespace wulff
