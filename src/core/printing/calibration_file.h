#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/page_scale.h"

namespace wulff {

// What a calibration adds to prset.dat, kept in a file of its own beside it so that prset.dat
// stays as it always was: the printer's correction and the queue it was measured on.
struct StoredCalibration {
  PageScale correction;
  std::string printer;  // the print queue's name; empty when measured on a page printed by hand
  friend bool operator==(const StoredCalibration&, const StoredCalibration&) = default;
};

inline constexpr char kCalibrationFileName[] = "prcal.dat";

// The corrections a calibration can give: a measured rule of 80 to 120 mm for 100 mm.
inline constexpr double kLeastCorrection = 100.0 / 120;
inline constexpr double kMostCorrection = 100.0 / 80;

// The file's lines, "scale-x 1.0416666666666667", "scale-y ..." and "printer name", each ended by
// a line end, in that order.
std::string format_calibration(const StoredCalibration& calibration);

// The calibration a file holds, its lines in any order with LF or CR LF ends; nothing when a
// scale is missing, is not wholly a number or lies outside the corrections a calibration gives,
// the printer's name holds a control character, or a line is not one of the three.
std::optional<StoredCalibration> parse_calibration(std::string_view contents);

}  // namespace wulff
