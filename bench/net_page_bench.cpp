// The whole net page printed into a PDF file, the way the net-print button does it: printer
// set-up, settings reload from prset.dat, the page with the start-up picture and the heading,
// and the finished file.

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "mainwindow/form1_stereo.h"

namespace {

void BM_NetPageIntoPdf(benchmark::State& state) {
  QTemporaryDir dir;
  wulff::Form1Stereo form(dir.path());
  form.Timer1_Timer();  // the main layout, with the start-up picture on the picture box
  const QString pdf = dir.filePath("net.pdf");
  form.set_print_dialog([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  form.set_message_box([&](const QString& text) { state.SkipWithError(qPrintable(text)); });
  for (auto _ : state) form.ウルフネット印刷->click();
}
BENCHMARK(BM_NetPageIntoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
