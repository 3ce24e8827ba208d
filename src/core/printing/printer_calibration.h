#pragma once

#include <string>

namespace wulff {

// One axis of a calibration page as it was printed: where its cross was meant to be and how it
// was drawn. Lengths in millimetres on the sheet.
struct PrintedAxis {
  double margin;  // from the sheet's edge to the printable area: the printer's margin
  double centre;  // from the printable area's edge to the cross: pr_cnt_x or pr_cnt_y
  double scale;   // the correction the page was drawn with (1 when uncalibrated)
  double sheet;   // the sheet's width or height
};

// Where the page says its cross lies, in millimetres from the sheet's edge: on a printer that
// neither shifts nor scales.
double meant_cross(const PrintedAxis& printed);

// One axis as the user measured the printed page with a ruler, and where the net's centre is
// wanted, in millimetres from the sheet's edge.
struct MeasuredAxis {
  double cross;   // from the sheet's edge to the cross
  double rule;    // the 10 cm rule along this axis
  double wanted;  // the net's centre
};

// What the next pages are to be drawn with on one axis.
struct CalibratedAxis {
  double centre_twips;  // the new pr_cnt_x or pr_cnt_y, whole twips
  double scale;         // the new correction: 1 / (the printer's own scale)
};

// The calibration of both axes, or why there is none: the reason names the field to mend, in
// Japanese, as the calibration dialog shows it.
struct Calibration {
  CalibratedAxis x;
  CalibratedAxis y;
  std::string refusal;  // empty when the calibration holds
};

// A printer is taken to put a point meant for p millimetres from a sheet's edge at s·p + o on
// each axis: s from the rule (drawn 100 mm long, times the scale it was drawn with), o from the
// cross. The new correction undoes s, so that lengths on paper are true, and the new centre puts
// the net's centre where it is wanted. Measurements no ruler gives (not above 0, a rule off by
// more than a fifth), a wanted centre off the sheet, and a centre outside its scroll bar's range
// are refused.
Calibration solve_calibration(const PrintedAxis& printed_x, const MeasuredAxis& measured_x,
                              const PrintedAxis& printed_y, const MeasuredAxis& measured_y);

}  // namespace wulff
