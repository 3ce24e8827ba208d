#include "qt/files/file_save.h"

#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace wulff {
namespace {

// A file system may report a lack of space only when the data reach the disk. QSaveFile syncs
// too but ignores the outcome; a file system that cannot sync at all is no reason to fail.
bool synced(const QSaveFile& file, QString& reason) {
  if (::fdatasync(file.handle()) == 0 || errno == EINVAL) return true;
  reason = qt_error_string(errno);
  return false;
}

}  // namespace

// Unbuffered, every write reaches the system at once and its failure shows here: Qt 6.4's
// commit() checks neither the flush of a buffer nor the sync, and would put a short or empty
// file in place of the old one.
FileSave save_file_atomically(const QString& path, QByteArrayView contents) {
  FileSave result{.saved = false, .path = QFileInfo(path).absoluteFilePath(), .reason = {}};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    result.reason = file.errorString();
    return result;
  }
  const bool written = file.write(contents.data(), contents.size()) == contents.size() &&
                       file.error() == QFileDevice::NoError;
  if (!written) result.reason = file.errorString();
  if (!written || !synced(file, result.reason)) {
    file.cancelWriting();
    return result;
  }
  result.saved = file.commit();
  if (!result.saved) result.reason = file.errorString();
  return result;
}

}  // namespace wulff
