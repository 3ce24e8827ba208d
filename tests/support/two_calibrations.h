#pragma once

#include "core/printing/calibration_file.h"
#include "core/printing/printer_settings.h"

namespace wulff {

// A calibration as the calibration dialog saves it: the settings with its centre, and the rest.
struct CalibrationPair {
  PrinterSettings settings;
  StoredCalibration calibration;
};

// Two calibrations of which neither's correction goes with the other's centre.
inline const CalibrationPair kCalibrationA{{15000, 5714, 7014},
                                           {{1.04, 0.97}, PrinterShift{1.5, -2}, "Lab"}};
inline const CalibrationPair kCalibrationB{{15000, 6020, 6480},
                                           {{0.95, 1.02}, PrinterShift{-0.5, 3}, "Office"}};

}  // namespace wulff
