#include "qt/files/whole_writes.h"

#include <cerrno>

namespace wulff {

WholeWrites::WholeWrites(QFileDevice& file, QString& reason) : file_(file), reason_(reason) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WholeWrites::readData(char*, qint64) { return -1; }

// The file is unbuffered, so the last system call of a short write is the one that failed, and
// errno still says why.
qint64 WholeWrites::writeData(const char* data, qint64 size) {
  errno = 0;
  const qint64 written = file_.write(data, size);
  if (written == size) return written;
  const int error = errno;
  if (file_.error() != QFileDevice::NoError) {
    reason_ = file_.errorString();
  } else {
    reason_ = error != 0 ? qt_error_string(error)
                         : QStringLiteral("%1 バイトのうち %2 バイトしか書き込めませんでした")
                               .arg(size)
                               .arg(written < 0 ? 0 : written);
  }
  setErrorString(reason_);
  return -1;
}

}  // namespace wulff
