#include "printing/file_save.h"

#include <QFileInfo>
#include <QSaveFile>

namespace wulff {

FileSave save_file_atomically(const QString& path, QByteArrayView contents) {
  FileSave result{.saved = false, .path = QFileInfo(path).absoluteFilePath(), .reason = {}};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    result.reason = file.errorString();
    return result;
  }
  if (file.write(contents.data(), contents.size()) != contents.size()) {
    result.reason = file.errorString();
    file.cancelWriting();
    return result;
  }
  result.saved = file.commit();
  if (!result.saved) result.reason = file.errorString();
  return result;
}

}  // namespace wulff
