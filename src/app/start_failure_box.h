#pragma once

#include <QString>

namespace wulff {

// Shows why the program cannot start in a message box, in Japanese, and waits for the user to
// close it: a program started from the desktop menu has no terminal to show its error line.
// Needs a QApplication.
void show_start_failure(const QString& message);

}  // namespace wulff
