#pragma once

namespace wulff {

struct StereoState;
class DrawingSurface;
class Picture;

// Draws the net page on the printer surface and ends the document: the start-up picture (when
// there is one) at (250, 400), the heading, the net at the print centre. The surface is the
// print target only while the page is drawn (see PrinterTarget). The settings must be loaded
// before.
void draw_net_page(StereoState& state, DrawingSurface& printer, const Picture* start_up_picture);

// What the net page puts beside the net, as draw_net_page draws it: the start-up picture and the
// heading, on a surface just begun.
void draw_net_page_surroundings(DrawingSurface& printer, const Picture* start_up_picture);

}  // namespace wulff
