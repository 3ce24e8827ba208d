#include "qt/printing/last_printer.h"

#include <QSettings>

namespace wulff {
namespace {

constexpr char kKey[] = "print/last-printer";

// In the user's configuration folder (~/.config/wulffnet/wulffnet.conf), not beside prset.dat:
// the printers are the user's, whichever folder the program runs in.
QSettings user_settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("wulffnet"),
                   QStringLiteral("wulffnet"));
}

}  // namespace

QString last_printer() { return user_settings().value(kKey).toString(); }

void remember_printer(const QString& name) { user_settings().setValue(kKey, name); }

}  // namespace wulff
