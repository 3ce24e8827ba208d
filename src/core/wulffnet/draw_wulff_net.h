#pragma once

namespace wulff {

struct StereoState;

// Draws the whole Wulff net on the surface OutDev names (the picture or the printer): the two
// diameters, the thin and thick meridians and parallels, the primitive circle; then leaves the
// pen black, solid and 1 pixel wide. It neither clears the surface nor ends a page.
void draw_wulff_net(StereoState& state);

}  // namespace wulff
