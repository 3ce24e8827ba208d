#pragma once

#include <QImage>
#include <optional>

namespace wulff {

// What a person measures with a ruler on a printed calibration page, in millimetres on the sheet.
struct CalibrationMarks {
  double cross_x_mm = 0;     // the cross's centre from the sheet's left edge
  double cross_y_mm = 0;     // and from its top edge
  double right_rule_mm = 0;  // from the cross's centre to the far end of the rule going right
  double down_rule_mm = 0;   // and of the rule going down
};

// The cross and the ends of its two rules on a calibration page rendered at `dpi`, each taken at
// the middle of its stroke to a fraction of a pixel. None when the page holds no such cross: two
// long strokes that meet where the shorter arms of a cross give way to the rules, with a tick at
// each rule's far end.
std::optional<CalibrationMarks> find_calibration_marks(const QImage& page, double dpi);

}  // namespace wulff
