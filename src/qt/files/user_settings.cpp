#include "qt/files/user_settings.h"

namespace wulff {

QSettings user_settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("wulffnet"),
                   QStringLiteral("wulffnet"));
}

}  // namespace wulff
