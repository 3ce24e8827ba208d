#pragma once

namespace wulff {

struct StereoState;
struct StereogramFigure;

// The crystal's figure on the window's picture at the engine's screen placement: the net under
// it when the window shows the net or the figure asks for it, the zone circles when asked for,
// the primitive circle, the poles' markers and their placed labels. The state is calculated and
// the figure worked out from it at picture_figure_scale.
void draw_stereogram_picture(StereoState& state, const StereogramFigure& figure);

}  // namespace wulff
