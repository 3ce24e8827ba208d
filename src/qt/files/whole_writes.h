#pragma once

#include <QFileDevice>
#include <QIODevice>
#include <QString>

namespace wulff {

// Writes through to an unbuffered file, each write whole or failed. A file system that takes only
// part of a write, as a disk filling up during it does, leaves Qt 6.4 reporting the short count
// without an error; here that write fails, and the system's reason for it (no space, quota, I/O
// error) goes into `reason`.
class WholeWrites : public QIODevice {
 public:
  WholeWrites(QFileDevice& file, QString& reason);

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QFileDevice& file_;
  QString& reason_;
};

}  // namespace wulff
