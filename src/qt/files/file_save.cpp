#include "qt/files/file_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <optional>

#include "qt/files/whole_writes.h"

namespace wulff {
namespace {

// A file system may report a lack of space only when the data reach the disk. QSaveFile syncs
// too but ignores the outcome; a file system that cannot sync at all is no reason to fail.
bool synced(const QSaveFile& file, QString& reason) {
  if (::fdatasync(file.handle()) == 0 || errno == EINVAL) return true;
  reason = qt_error_string(errno);
  return false;
}

// Why the file at path, seen through any symlinks, is no regular file to replace; nothing when it
// is one or does not exist yet. Only its status is read: opening a FIFO to write would wait for
// a reader, and the rename would put a plain file in place of a FIFO or a device (through a
// symlink, even /dev/null).
std::optional<QString> not_a_regular_file(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("通常のファイルではなく、名前付きパイプです");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return QStringLiteral("通常のファイルではなく、デバイスです");
  }
  if (S_ISDIR(status.st_mode)) return QStringLiteral("通常のファイルではなく、フォルダーです");
  return QStringLiteral("通常のファイルではありません");
}

}  // namespace

// Unbuffered, every write reaches the system at once and its failure shows here: Qt 6.4's
// commit() checks neither the flush of a buffer nor the sync, and would put a short or empty
// file in place of the old one.
FileSave save_file_atomically(const QString& path, const ContentsWriter& write) {
  FileSave result{.saved = false, .path = QFileInfo(path).absoluteFilePath(), .reason = {}};
  if (const std::optional<QString> refusal = not_a_regular_file(path)) {
    result.reason = *refusal;
    return result;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    result.reason = file.errorString();
    return result;
  }
  WholeWrites whole(file, result.reason);
  const bool written = write(whole, result.reason) && file.error() == QFileDevice::NoError;
  if (!written && (file.error() != QFileDevice::NoError || result.reason.isEmpty())) {
    result.reason = file.errorString();
  }
  if (!written || !synced(file, result.reason)) {
    file.cancelWriting();
    return result;
  }
  result.saved = file.commit();
  if (!result.saved) result.reason = file.errorString();
  return result;
}

FileSave save_file_atomically(const QString& path, QByteArrayView contents) {
  return save_file_atomically(path, [contents](QIODevice& file, QString&) {
    return file.write(contents.data(), contents.size()) == contents.size();
  });
}

}  // namespace wulff
