#include "app/user_folder_calibration.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/user_folder.h"
#include "qt/printing/calibration_store.h"

namespace wulff {

// A working folder that is the per-user folder itself has no prcal.dat here, so the per-user
// folder has none either and nothing is told.
std::optional<QString> user_folder_calibration_notice(const QDir& working_folder) {
  if (QFileInfo::exists(calibration_path(working_folder))) return std::nullopt;
  const UserFolder user_folder = find_user_folder();
  if (user_folder.path.isEmpty() || !read_calibration(QDir(user_folder.path)).calibration) {
    return std::nullopt;
  }
  return QCoreApplication::translate("ExportCommand",
                                     "drawing the page uncalibrated: the current folder has no "
                                     "prcal.dat; --user-folder uses the calibration of the menu "
                                     "entry, in %1")
      .arg(user_folder.path);
}

}  // namespace wulff
