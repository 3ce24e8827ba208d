#pragma once

#include <QDir>
#include <QString>
#include <optional>

#include "core/printing/calibration_file.h"
#include "core/printing/printer_settings.h"
#include "qt/files/file_save.h"

namespace wulff {

struct StereoState;

// The full path of folder/prcal.dat, beside prset.dat.
QString calibration_path(const QDir& folder);

struct CalibrationRead {
  std::optional<StoredCalibration> calibration;  // none: the printer is uncalibrated
  bool unreadable = false;  // a file is there that holds no calibration; it is left as it is
};

// The calibration in folder/prcal.dat. A missing file is an uncalibrated printer; a file that
// cannot be read is one too, and is told of, but never rewritten: it may be a newer program's.
CalibrationRead read_calibration(const QDir& folder);

// Puts the calibration's correction and shift into the state, or takes them out.
void set_printer_correction(StereoState& state, const std::optional<StoredCalibration>& read);

// Saves a calibration: its settings into prset.dat and the rest into prcal.dat, each through the
// atomic save. When either cannot be saved, both files are as they were before (the one saved
// first is put back), and the failed save is returned.
FileSave save_calibration(const QDir& folder, const PrinterSettings& settings,
                          const StoredCalibration& calibration);

}  // namespace wulff
