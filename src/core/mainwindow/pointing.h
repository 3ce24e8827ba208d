#pragma once

namespace wulff {

struct StereoState;

// What a click on the picture picks, as the option buttons of 回転指定Frame say.
enum class PointingMode {
  k方位指定,  // the nearest listed low-index direction pole
  k自由回転,  // the clicked point itself
};

// A mouse button going down on PictureStereo at (x, y) twips: removes a previous mark by
// recalculating, stores the chosen stereogram position in pointedPx, pointedPy for ▲ and marks
// it (a 30-twip circle round the picked pole, or a dotted line from the rim through the point
// to the centre). Nothing happens before the first calculation, for a click exactly at the
// centre in k自由回転 mode (no direction to turn towards), or when the previous mark cannot be
// removed because h, k, l give no direction to recalculate with.
void picture_mouse_down(StereoState& state, PointingMode mode, double x, double y);

}  // namespace wulff
