#include <benchmark/benchmark.h>

#include <QApplication>

#include "child_process.h"
#include "qt/printing/print_system.h"

// Fonts and widgets need an application; offscreen, so no display is required. A child run makes
// its own application.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // inherited by a child run
  if (const wulff::ChildMain child = wulff::child_main_for(argc, argv)) return child(argc, argv);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wulff::end_print_system();
  return 0;
}
