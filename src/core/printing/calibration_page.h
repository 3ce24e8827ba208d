#pragma once

namespace wulff {

struct StereoState;

// Lengths on the calibration page, in twips.
inline constexpr double kTwipsPerMillimetre = 1440 / 25.4;
inline constexpr int kCalibrationScaleMillimetres = 100;

// Draws the calibration page on state.Printer and ends the document: a line naming the values in
// use and a legend, a fine cross at the print centre (pr_cnt_x, pr_cnt_y), two 10 cm scales with
// millimetre ticks from the cross to the right and downwards, and a 1 cm square. Measured with a
// ruler, the printout shows how far the printer shifts and scales the page. OutDev is "pr" while
// the page is drawn and "ds" afterwards; the pen is left at width 1, colour 0, solid.
void draw_calibration_page(StereoState& state);

}  // namespace wulff
