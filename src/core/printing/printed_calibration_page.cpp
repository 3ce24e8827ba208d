#include "core/printing/printed_calibration_page.h"

#include "core/base/units.h"

namespace wulff {

PrintedAxis printed_x(const PrintedCalibrationPage& page) {
  return {
      page.margin_left, page.pr_cnt_x / kTwipsPerMillimetre,           page.correction.x,
      page.sheet_width, static_cast<double>(page.statement.rule_x_mm), page.statement.cross_x_mm};
}

PrintedAxis printed_y(const PrintedCalibrationPage& page) {
  return {
      page.margin_top,   page.pr_cnt_y / kTwipsPerMillimetre,           page.correction.y,
      page.sheet_height, static_cast<double>(page.statement.rule_y_mm), page.statement.cross_y_mm};
}

}  // namespace wulff
