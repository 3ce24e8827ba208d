#pragma once

namespace wulff {

struct StereoState;
class Picture;

// Draws the net page on state.Printer and ends the document: the start-up picture (when there
// is one) at (250, 400), the heading, the net at the print centre. OutDev is "pr" while the page
// is drawn and "ds" afterwards. The settings must be loaded before.
void draw_net_page(StereoState& state, const Picture* start_up_picture);

}  // namespace wulff
