#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <string_view>

#include "qt/files/file_save.h"

namespace wulff {

// A small file that holds one short text the program writes whole, such as a settings line: the
// size past which it is not the program's, and whether a text reads as the program's own.
struct SmallFileFormat {
  qint64 max_bytes;
  bool (*reads_as_ours)(std::string_view text);
};

// The rest of the open file when it is no more than max_bytes; none when there is more, so that a
// huge or endless file never stalls the program.
std::optional<QByteArray> read_at_most(QFile& file, qint64 max_bytes);

// The bytes as the text the core's readers take.
std::string_view text_of(const QByteArray& bytes);

// Replaces the file at path with text through the atomic save. First, so that their space is free
// for the save, removes the leftovers of earlier saves killed mid-way: those the format reads as
// its own.
FileSave save_small_file(const QString& path, std::string_view text, const SmallFileFormat& format);

// The file's bytes as they are now, all of them, to put back; none when there is no file.
std::optional<QByteArray> current_bytes(const QString& path);

// Puts back a file a save replaced, or removes the one it made.
void put_back(const QString& path, const std::optional<QByteArray>& before);

}  // namespace wulff
