#include "qt/files/new_file_refusal.h"

#include <QDir>
#include <QTemporaryFile>

namespace wulff {

std::optional<QString> new_file_refusal(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".wulffnet-XXXXXX")));
  if (probe.open()) return std::nullopt;
  return probe.errorString();
}

}  // namespace wulff
