#pragma once

namespace wulff {

struct StereoState;
class DrawingSurface;

// Prints the current stereogram as one page on the printer surface and ends the document: the
// heading with the projection direction, the primitive circle at the print centre, the marks
// and labels of the low-index plane poles, the centre mark, the zone circles and, when fWulff
// is 1, the net. Nothing is recalculated: the tables of the last calculation are printed.
// The surface is the print target only while the page is drawn (see PrinterTarget).
void draw_stereogram_page(StereoState& state, DrawingSurface& printer);

// The heading lines of the stereogram page, as draw_stereogram_page prints them above the
// primitive circle.
void draw_stereogram_heading(const StereoState& state, DrawingSurface& printer);

}  // namespace wulff
