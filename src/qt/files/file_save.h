#pragma once

#include <QByteArrayView>
#include <QString>

namespace wulff {

// The outcome of saving a file.
struct FileSave {
  bool saved = false;
  QString path;    // the file's full path
  QString reason;  // the system's reason, when it was not saved
};

// Replaces the file at path with contents through a temporary file and a rename, so the old file
// stays whole until the new one is complete.
FileSave save_file_atomically(const QString& path, QByteArrayView contents);

}  // namespace wulff
