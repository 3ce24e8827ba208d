#include "qt/files/small_file.h"

#include <QByteArrayView>
#include <QFileInfo>

#include "qt/files/save_leftovers.h"

namespace wulff {

std::optional<QByteArray> read_at_most(QFile& file, qint64 max_bytes) {
  QByteArray bytes = file.read(max_bytes + 1);
  if (bytes.size() > max_bytes) return std::nullopt;
  return bytes;
}

std::string_view text_of(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

FileSave save_small_file(const QString& path, std::string_view text,
                         const SmallFileFormat& format) {
  remove_own_leftovers(path, format.max_bytes, [&format](QFile& file) {
    const std::optional<QByteArray> bytes = read_at_most(file, format.max_bytes);
    return bytes && format.reads_as_ours(text_of(*bytes));
  });
  return save_file_atomically(path, QByteArrayView(text.data(), text.size()));
}

std::optional<QByteArray> current_bytes(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

void put_back(const QString& path, const std::optional<QByteArray>& before) {
  if (before) {
    save_file_atomically(path, *before);
  } else {
    QFile::remove(path);
  }
}

}  // namespace wulff
