// The print dialog opens on the queue last printed on, on a CUPS server of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "qt/mainwindow/form1_stereo.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

TEST(LastPrinter, TheDialogOpensOnTheQueueLastPrintedOnWhileItIsThere) {
  PrivateCupsServer cups;
  ASSERT_EQ(cups.error().toStdString(), "");
  for (const char* queue : {"default", "other"}) {
    ASSERT_EQ(cups.add_pdf_queue(queue).toStdString(), "");
  }
  ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-d", "default"}).toStdString(), "");
  qputenv("CUPS_SERVER", cups.socket_path().toLocal8Bit());
  QTemporaryDir working;

  Form1Stereo form(working.path());
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  QStringList opened_on;
  form.set_print_dialog([&](QPrinter& printer) {
    opened_on.push_back(printer.printerName());
    if (opened_on.size() == 1) printer.setPrinterName("other");  // the user picks another queue
    return true;
  });
  form.show();
  form.Timer1_Timer();
  form.ウルフネット->click();
  form.ウルフネット印刷->click();
  form.ウルフネット印刷->click();
  ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-x", "other"}).toStdString(), "");
  form.ウルフネット印刷->click();

  EXPECT_EQ(opened_on.join(u' ').toStdString(), "default other default");
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
  qunsetenv("CUPS_SERVER");
}

// The calibration holds on the queue it was measured on, so the dialog opens there first, then on
// the queue last printed on once that one is gone.
TEST(LastPrinter, TheDialogOpensOnTheCalibratedQueueFirst) {
  PrivateCupsServer cups;
  ASSERT_EQ(cups.error().toStdString(), "");
  for (const char* queue : {"default", "other", "calibrated"}) {
    ASSERT_EQ(cups.add_pdf_queue(queue).toStdString(), "");
  }
  ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-d", "default"}).toStdString(), "");
  qputenv("CUPS_SERVER", cups.socket_path().toLocal8Bit());
  QTemporaryDir working;
  QFile calibration(QDir(working.path()).filePath("prcal.dat"));
  ASSERT_TRUE(calibration.open(QIODevice::WriteOnly));
  calibration.write("scale-x 1.01\nscale-y 1.01\nprinter calibrated\n");
  calibration.close();

  Form1Stereo form(working.path());
  QStringList messages;
  form.set_message_box([&](const QString& text) { messages.push_back(text); });
  QStringList opened_on;
  form.set_print_dialog([&](QPrinter& printer) {
    opened_on.push_back(printer.printerName());
    printer.setPrinterName("other");  // the user prints elsewhere every time
    return true;
  });
  form.show();
  form.Timer1_Timer();
  form.ウルフネット->click();
  form.ウルフネット印刷->click();
  form.ウルフネット印刷->click();
  ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-x", "calibrated"}).toStdString(), "");
  form.ウルフネット印刷->click();

  EXPECT_EQ(opened_on.join(u' ').toStdString(), "calibrated calibrated other");
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
  qunsetenv("CUPS_SERVER");
}

}  // namespace
}  // namespace wulff
