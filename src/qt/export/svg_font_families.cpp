#include "qt/export/svg_font_families.h"

#include <QRegularExpression>
#include <QString>

#include "qt/render/program_fonts.h"

namespace wulff {

QByteArray with_generic_font_families(const QByteArray& svg) {
  static const QRegularExpression font_family(QStringLiteral("font-family=\"([^\"]*)\""));
  const QString text = QString::fromUtf8(svg);
  QString named;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : font_family.globalMatch(text)) {
    const QString family = match.captured(1);
    named += QStringView(text).sliced(copied, match.capturedStart() - copied);
    named += QStringLiteral("font-family=\"'%1', %2\"").arg(family, generic_family(family));
    copied = match.capturedEnd();
  }
  named += QStringView(text).sliced(copied);
  return named.toUtf8();
}

}  // namespace wulff
