/*
 * Runs pdfinfo with UTF-8 output and splits each "Name: value" line into a map; a timeout or
 * failed run gives an empty map.
 */
#include "support/pdf_info.h"

#include <QProcess>

namespace wulff {

QMap<QString, QString> pdf_info(const QString& pdf) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
  if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitStatus() != QProcess::NormalExit ||
      pdfinfo.exitCode() != 0) {
    return {};
  }
  QMap<QString, QString> fields;
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
    const qsizetype colon = line.indexOf(u':');
    // Splits at the first colon, so values keep theirs.
    if (colon > 0) fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
  }
  return fields;
}

}  // namespace wulff
