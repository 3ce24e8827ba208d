#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "qt/printing/print_system.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // What the program keeps per user (the last printer) goes to a folder of this run's own, not
  // to the user's settings.
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // A warm-up still queued when the last test ends must not run once the application is gone.
  wulff::end_print_system();
  return status;
}
