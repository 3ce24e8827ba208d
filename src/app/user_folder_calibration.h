#pragma once

#include <QDir>
#include <QString>
#include <optional>

namespace wulff {

// The line that tells an export from a folder without prcal.dat that the page is drawn
// uncalibrated although the per-user data folder, where the desktop menu entry calibrates the
// printer, holds a calibration that --user-folder would use. None when the folder has its own
// prcal.dat or the per-user folder holds none that can be read.
std::optional<QString> user_folder_calibration_notice(const QDir& working_folder);

}  // namespace wulff
