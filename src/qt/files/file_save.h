#pragma once

#include <QByteArrayView>
#include <QString>

namespace wulff {

// The outcome of saving a file.
struct FileSave {
  bool saved = false;
  QString path;    // the file's full path
  QString reason;  // why it was not saved: the system's reason, or that the name is no file
};

// Replaces the file at path with contents through a temporary file and a rename, so the old file
// stays whole until the new one is complete. A name that is a FIFO, a device, a socket or a folder
// (after symlinks) is left as it is and not saved.
FileSave save_file_atomically(const QString& path, QByteArrayView contents);

}  // namespace wulff
