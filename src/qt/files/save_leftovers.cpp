#include "qt/files/save_leftovers.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace wulff {
namespace {

bool is_own_leftover(const QFileInfo& entry, qint64 max_size,
                     const HoldsOurContents& holds_our_contents) {
  if (entry.isSymLink() || !entry.isFile() || entry.size() > max_size) return false;
  QFile file(entry.filePath());
  return file.open(QIODevice::ReadOnly) && holds_our_contents(file);
}

}  // namespace

// The folder is listed whole and matched by the expression: a name filter would read brackets or
// asterisks in the target's name as wildcards.
void remove_own_leftovers(const QString& target, qint64 max_size,
                          const HoldsOurContents& holds_our_contents) {
  const QFileInfo saved(target);
  const QRegularExpression temporary_name(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(saved.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  QDirIterator entries(saved.absolutePath(), QDir::Files | QDir::Hidden);
  while (entries.hasNext()) {
    entries.next();
    if (temporary_name.match(entries.fileName()).hasMatch() &&
        is_own_leftover(entries.fileInfo(), max_size, holds_our_contents)) {
      QFile::remove(entries.filePath());
    }
  }
}

}  // namespace wulff
