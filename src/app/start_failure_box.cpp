#include "app/start_failure_box.h"

#include <QMessageBox>

#include "qt/mainwindow/form1_stereo.h"

namespace wulff {

void show_start_failure(const QString& message) {
  QMessageBox::critical(nullptr, program_title(), message);
}

}  // namespace wulff
