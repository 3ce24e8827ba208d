#include "qt/printing/last_pdf_file.h"

#include <QFileInfo>

#include "qt/files/suggested_files.h"
#include "qt/files/user_settings.h"

namespace wulff {
namespace {

constexpr char kPath[] = "print/last-pdf-file";
constexpr char kPageFileName[] = "print/last-pdf-file-page";  // the page's own name it replaced

}  // namespace

// A name the user typed is kept for the same page only: the calibration page, or a net of
// another diameter, must not be offered the file of the last net.
QString pdf_file_to_offer(const QString& page_file_name, const QDir& working_folder) {
  const QSettings settings = user_settings();
  const QFileInfo last(settings.value(kPath).toString());
  const QString folder = last.filePath().isEmpty() ? QString() : last.absolutePath();
  const QString offered = suggested_path(page_file_name, working_folder, folder);
  if (settings.value(kPageFileName).toString() != page_file_name) return offered;
  // Only when the remembered folder is the one offered.
  return QFileInfo(offered).absolutePath() == folder ? last.absoluteFilePath() : offered;
}

void remember_pdf_file(const QString& path, const QString& page_file_name) {
  QSettings settings = user_settings();
  settings.setValue(kPath, QFileInfo(path).absoluteFilePath());
  settings.setValue(kPageFileName, page_file_name);
}

}  // namespace wulff
