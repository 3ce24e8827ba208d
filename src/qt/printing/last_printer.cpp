#include "qt/printing/last_printer.h"

#include "qt/files/user_settings.h"

namespace wulff {
namespace {

constexpr char kKey[] = "print/last-printer";

}  // namespace

QString last_printer() { return user_settings().value(kKey).toString(); }

void remember_printer(const QString& name) { user_settings().setValue(kKey, name); }

}  // namespace wulff
