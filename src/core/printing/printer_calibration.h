#pragma once

#include <optional>
#include <string>

namespace wulff {

// One axis of a calibration page as it was printed: where its cross was drawn, how, and what the
// page stated of it. Lengths in millimetres on the sheet.
struct PrintedAxis {
  double margin;  // from the sheet's edge to the printable area: the printer's margin
  double centre;  // from the printable area's edge to the cross: pr_cnt_x or pr_cnt_y
  double scale;   // the correction the page was drawn with (1 when uncalibrated)
  double sheet;   // the sheet's width or height
  double rule;    // the rule's length as drawn before the correction, as the page states it
  double stated;  // where the page said the cross would land, from the sheet's edge
};

// One axis as the user measured the printed page with a ruler, and where the net's centre is
// wanted, in millimetres from the sheet's edge.
struct MeasuredAxis {
  double cross;   // from the sheet's edge to the cross
  double rule;    // the rule along this axis
  double wanted;  // the net's centre
};

// One axis of a calibration: what pages are drawn with and what the printer was found to do.
struct CalibratedAxis {
  double centre_twips;  // pr_cnt_x or pr_cnt_y, whole twips
  double scale;         // the correction: 1 / (the printer's own scale)
  double shift;         // mm the printer moves a point beyond its scale (see PrinterShift)
  friend bool operator==(const CalibratedAxis&, const CalibratedAxis&) = default;
};

// Where the net's centre lands with the calibration on a sheet of the printed page's margin, in mm
// from the sheet's edge: the centre the calibration was last asked for.
double wanted_centre(const PrintedAxis& printed, const CalibratedAxis& current);

// The calibration of both axes, or why there is none: the reason names the field to mend, in
// Japanese, as the calibration dialog shows it.
struct Calibration {
  CalibratedAxis x;
  CalibratedAxis y;
  std::string refusal;  // empty when the calibration holds
  // The readings are those the page stated and the centre is wanted where it is: the calibration
  // in force holds as it is, and x and y are it.
  bool confirmed = false;
};

// The calibration in force on both axes, with the shift it measured.
struct CurrentCalibration {
  CalibratedAxis x;
  CalibratedAxis y;
};

// A printer is taken to put a point meant for p millimetres from a sheet's edge at s·p + o on
// each axis: s from the rule (drawn `rule` mm long, times the scale it was drawn with), o from the
// cross. The new correction undoes s, so that lengths on paper are true, and the new centre puts
// the net's centre where it is wanted.
//
// A page printed with the calibration in force whose readings agree with what the page stated, to
// the tenth of a millimetre they are typed in, shows that calibration holding: it is kept as it
// is, and so is the centre while the wanted centre is the one it gives. Readings typed from a ruler
// thus never move a calibration that is right.
//
// Refused, naming the field: a cross off the sheet, a rule off by more than a fifth (or a page
// without one), a wanted centre at which a net of the given radius leaves the sheet, and one the
// print centre's range cannot reach.
Calibration solve_calibration(const PrintedAxis& printed_x, const MeasuredAxis& measured_x,
                              const PrintedAxis& printed_y, const MeasuredAxis& measured_y,
                              double net_radius_mm,
                              const std::optional<CurrentCalibration>& current = std::nullopt);

}  // namespace wulff
