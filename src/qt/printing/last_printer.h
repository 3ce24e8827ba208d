#pragma once

#include <QString>

namespace wulff {

// The print queue the user last printed on, kept per user, so that the print dialog opens on it
// rather than on the system's default; empty when there is none.
QString last_printer();
void remember_printer(const QString& name);

}  // namespace wulff
