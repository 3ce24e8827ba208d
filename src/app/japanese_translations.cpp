#include "app/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

namespace wulff {

bool install_japanese_qt_translations(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    qWarning("wulffnet: %s",
             qPrintable(QCoreApplication::translate(
                            "JapaneseTranslations",
                            "Qt's Japanese translations (qtbase_ja) not found in %1; Qt's dialogs "
                            "stay in English")
                            .arg(folder)));
    delete translator;
    return false;
  }
  return true;
}

bool command_line_in_japanese(const QLocale& locale) {
  for (const QString& name : locale.uiLanguages()) {
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::Japanese) return true;
    if (language == QLocale::English) return false;
  }
  return false;
}

void install_command_line_translations(QCoreApplication& app) {
  if (!command_line_in_japanese(QLocale::system())) return;
  // The program's own texts, and Qt's command-line parser's, which Qt's qtbase_ja lacks in part.
  // Both are built into the program.
  for (const char* catalogue : {":/i18n/wulffnet_ja.qm", ":/i18n/qt_command_line_ja.qm"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(catalogue))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

}  // namespace wulff
