#include "qt/render/japanese_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

namespace wulff {

// Qt reads the writing systems from the fonts' own language coverage. The font database is built
// on the first text drawn anyway, so asking it adds next to nothing to the start.
bool japanese_font_installed() {
  return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

void print_no_japanese_font_line() {
  const QString line = QCoreApplication::translate(
      "JapaneseFont",
      "no Japanese font found — Japanese text shows as empty boxes; install fonts-noto-cjk or "
      "another Japanese font");
  std::fputs(qPrintable(QStringLiteral("wulffnet: ") + line + u'\n'), stderr);
}

}  // namespace wulff
