#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/page_scale.h"
#include "core/printing/printer_settings.h"

namespace wulff {

// What a calibration adds to prset.dat, kept in a file of its own beside it so that prset.dat
// stays as it always was: the printer's correction, the shift measured with it, the queue it
// was measured on, and the print centre prset.dat holds with it. The two files cannot be replaced
// as one; the centre tells a pair that a save cut between them left apart.
struct StoredCalibration {
  PageScale correction;
  std::optional<PrinterShift> shift;  // none in a file saved before shifts were kept
  std::string printer;  // the print queue's name; empty when measured on a page printed by hand
  // prset.dat's centre when this file was saved; none in a file saved before it was kept
  std::optional<PrintCentre> saved_centre = std::nullopt;
  friend bool operator==(const StoredCalibration&, const StoredCalibration&) = default;
};

inline constexpr char kCalibrationFileName[] = "prcal.dat";

// The corrections a calibration can give: a measured rule of 80 to 120 mm for 100 mm.
inline constexpr double kLeastCorrection = 100.0 / 120;
inline constexpr double kMostCorrection = 100.0 / 80;

// The most a printer is taken to move its print, in millimetres: more is a misread cross.
inline constexpr double kMostShiftMillimetres = 500;

// The file's lines, "scale-x 1.0416666666666667", "scale-y ...", "shift-x 2.0000000000000036",
// "shift-y ..." (when the shift is known), "prset-x 5700", "prset-y 7000" (when the centre is
// known) and "printer name", each ended by a line end, in that order.
std::string format_calibration(const StoredCalibration& calibration);

// The calibration a file holds, its lines in any order with LF or CR LF ends; nothing when a
// scale is missing, is not wholly a number or lies outside the corrections a calibration gives, a
// shift is alone or not wholly a number within kMostShiftMillimetres, a centre is alone or not
// wholly a whole number within its scroll bar's range, the printer's name holds a control
// character, or a line is not one of the seven.
std::optional<StoredCalibration> parse_calibration(std::string_view contents);

// Whether the calibration goes with prset.dat's settings: saved with their centre, or saved before
// the centre was kept.
bool goes_with(const StoredCalibration& calibration, const PrinterSettings& settings);

}  // namespace wulff
