#pragma once

namespace wulff {

struct StereoState;

// Clears PictureStereo and recalculates the stereogram. Returns false, touching nothing, when
// h, k, l give no projection direction.
bool redraw_stereogram(StereoState& state);

// The four arrow buttons: 左回転 "←", 右回転 "→", 下回転 "↓", 上回転 "↑".
enum class Arrow { kLeft, kRight, kDown, kUp };

// Tilts the projection direction by about 5 degrees towards the pole that lay on the arrow's
// far side (after "←" the pole right of the centre comes to the centre), rounds ht, kt, lt to
// two decimals, keeps the axis of the tilt in place on the screen through Coss and Sins, and
// recalculates. Does nothing before the first calculation. Returns whether it ran; the new
// indices are then in ht, kt, lt for the boxes.
bool arrow_command(StereoState& state, Arrow arrow);

// The ▲ command (Command2): turns the view about the centre so that the pointed position comes
// straight above the centre, then recalculates and clears fMouseDown. Does nothing before the
// first calculation, when the pointed position is the centre (also the case before anything
// was pointed at: there is no direction to turn towards) or when h, k, l give no direction to
// redraw with. Returns whether it ran.
bool turn_to_pointed_command(StereoState& state);

}  // namespace wulff
