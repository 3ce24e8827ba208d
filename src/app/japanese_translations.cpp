#include "app/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

namespace wulff {

bool install_japanese_qt_translations(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    qWarning(
        "wulffnet: Qt's Japanese translations (qtbase_ja) not found in %s; Qt's dialogs "
        "stay in English",
        qPrintable(folder));
    delete translator;
    return false;
  }
  return true;
}

}  // namespace wulff
