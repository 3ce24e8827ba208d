#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>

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

// Writes a file's contents into the device as they come; false when it could not write them all
// or gave up, with why in reason unless the device's own error tells it.
using ContentsWriter = std::function<bool(QIODevice& file, QString& reason)>;

// The same with the contents written piece by piece, so that they need never be whole in memory.
// A writer that fails or gives up leaves the old file as it was.
FileSave save_file_atomically(const QString& path, const ContentsWriter& write);

}  // namespace wulff
