#include "qt/files/save_leftovers.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>

namespace wulff {
namespace {

// Qt's six random letters take the shape of a word (all small, all capitals, or a capital and
// then small letters) 3 times in 64; a person naming a copy, as net.pdf.backup or
// prset.dat.Backup, nearly always does. Such a name is left alone, at the cost of a leftover kept
// now and then.
bool looks_random(QStringView letters) {
  const auto lower = [](QChar c) { return c.isLower(); };
  const auto upper = [](QChar c) { return c.isUpper(); };
  const QStringView rest = letters.mid(1);
  const bool word = std::all_of(letters.begin(), letters.end(), lower) ||
                    std::all_of(letters.begin(), letters.end(), upper) ||
                    (upper(letters.front()) && std::all_of(rest.begin(), rest.end(), lower));
  return !word;
}

// A file changed later than this may still be being written.
constexpr std::chrono::minutes kLeftoverAge{1};

bool is_own_leftover(const QFileInfo& entry, qint64 max_size,
                     const HoldsOurContents& holds_our_contents) {
  if (entry.isSymLink() || !entry.isFile() || entry.size() > max_size) return false;
  const QDateTime settled = QDateTime::currentDateTimeUtc().addDuration(-kLeftoverAge);
  if (!(entry.lastModified() < settled)) return false;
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
      QRegularExpression::escape(saved.fileName()) + QStringLiteral("\\.([A-Za-z]{6})")));
  QDirIterator entries(saved.absolutePath(), QDir::Files | QDir::Hidden);
  while (entries.hasNext()) {
    entries.next();
    const QRegularExpressionMatch name = temporary_name.match(entries.fileName());
    if (name.hasMatch() && looks_random(name.capturedView(1)) &&
        is_own_leftover(entries.fileInfo(), max_size, holds_our_contents)) {
      QFile::remove(entries.filePath());
    }
  }
}

}  // namespace wulff
