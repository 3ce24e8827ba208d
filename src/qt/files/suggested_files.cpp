#include "qt/files/suggested_files.h"

#include <QStandardPaths>

#include "core/base/number_text.h"

namespace wulff {

QString in_documents(const QString& file_name) {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' + file_name;
}

QString net_page_file_name(double map_diameter_cm, const QString& extension) {
  return QStringLiteral("ウルフネット-%1cm.%2")
      .arg(QString::fromStdString(plain_decimal_text(map_diameter_cm)), extension);
}

}  // namespace wulff
