#pragma once

namespace wulff {

struct StereoState;
class DrawingSurface;

// How long each of the page's two scales is, unless the printable area cuts it shorter.
inline constexpr int kCalibrationScaleMillimetres = 100;

// Draws the calibration page on the page surface and ends the document: a line naming the values in
// use, a legend, what the page states of itself (see calibration_page_statement: where the cross
// should land and, on a calibrated printer, how long the rules measure) and what to measure; a
// fine cross at the print centre (pr_cnt_x, pr_cnt_y), two scales with millimetre ticks from the
// cross to the right and downwards, 10 cm each unless the printable area cuts one shorter, which
// then carries its length at its end, and a 1 cm square. Measured with a ruler, the printout shows
// how far the printer shifts and scales the page. The surface is the print target only while the
// page is drawn (see PrinterTarget); its pen is left at width 1, colour 0, solid.
void draw_calibration_page(StereoState& state, DrawingSurface& page);

}  // namespace wulff
