#pragma once

#include <string>

#include "core/base/page_scale.h"
#include "core/printing/calibration_page_statement.h"
#include "core/printing/printer_calibration.h"

namespace wulff {

// A calibration page as it was printed, all the calibration needs to read the measured sheet.
struct PrintedCalibrationPage {
  std::string printer;  // the print queue; empty for a PDF file or a page printed by hand
  double margin_left;   // mm from the sheet's edges to the printable area
  double margin_top;
  double sheet_width;  // mm, as the sheet lay in the printer (orientation counted)
  double sheet_height;
  double pr_cnt_x;  // twips, the cross from the printable area's corner
  double pr_cnt_y;
  PageScale correction;                // the correction the page was drawn with
  CalibrationPageStatement statement;  // what the page said of its cross and rules
  friend bool operator==(const PrintedCalibrationPage&, const PrintedCalibrationPage&) = default;
};

PrintedAxis printed_x(const PrintedCalibrationPage& page);
PrintedAxis printed_y(const PrintedCalibrationPage& page);

}  // namespace wulff
