#pragma once

namespace wulff {

struct StereoState;

// Prints the current stereogram as one page on state.Printer and ends the document: the
// heading with the projection direction, the primitive circle at the print centre, the marks
// and labels of the low-index plane poles, the centre mark, the zone circles and, when fWulff
// is 1, the net. Nothing is recalculated: the tables of the last calculation are printed.
// OutDev is "pr" while the page is drawn and "ds" afterwards.
void draw_stereogram_page(StereoState& state);

}  // namespace wulff
