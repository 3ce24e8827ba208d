// The print dialog opens on the queue the printer was calibrated on, else on the queue last
// printed on, on a CUPS server of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "form1_stereo_fixture.h"
#include "qt/mainwindow/form1_stereo.h"
#include "support/print_dialog_steps.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

// Queues "default" (the system's default), "other" and "calibrated", and a window with its net
// drawn whose print dialog, the program's own, notes the queue it opens on once the queues are
// listed, then lets `choose` pick one.
class LastPrinter : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(cups.error().toStdString(), "");
    for (const char* queue : {"default", "other", "calibrated"}) {
      ASSERT_EQ(cups.add_pdf_queue(queue).toStdString(), "");
    }
    ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-d", "default"}).toStdString(), "");
    qputenv("CUPS_SERVER", cups.socket_path().toLocal8Bit());
  }
  void TearDown() override { qunsetenv("CUPS_SERVER"); }

  void open_window() {
    form = std::make_unique<Form1Stereo>(working.path());
    form->set_message_box([this](const QString& text) { messages.push_back(text); });
    form->set_print_dialog([this](const PrintDialogOffer& offer) -> std::optional<PrinterSetUp> {
      PrintDialog dialog(offer);
      wait_for_queues(dialog);
      opened_on.push_back(dialog.choice().queue);
      choose(dialog);
      return [choice = dialog.choice()](QPrinter& printer) { set_up_printer(printer, choice); };
    });
    form->show();
    form->Timer1_Timer();
    form->ウルフネット->click();
  }

  void remove_queue(const char* queue) {
    ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-x", queue}).toStdString(), "");
  }

  PrivateCupsServer cups;
  QTemporaryDir working;
  std::function<void(PrintDialog&)> choose = [](PrintDialog&) {};
  std::unique_ptr<Form1Stereo> form;
  QStringList messages;
  QStringList opened_on;
};

TEST_F(LastPrinter, TheDialogOpensOnTheQueueLastPrintedOnWhileItIsThere) {
  choose = [this](PrintDialog& dialog) {
    if (opened_on.size() == 1) choose_queue(dialog, "other");  // the user picks another queue
  };
  open_window();
  form->ウルフネット印刷->click();
  form->ウルフネット印刷->click();
  remove_queue("other");
  form->ウルフネット印刷->click();

  EXPECT_EQ(opened_on.join(u' ').toStdString(), "default other default");
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

// On a queue the dialog still offers a PDF file, should the user pick a file: here, with no
// Documents folder, in the working folder. The page printed on the queue leaves no such file, and
// the status bar says where it went.
TEST_F(LastPrinter, TheDialogOnAQueueOffersAPdfFileAndPrintsOnTheQueue) {
  QString offered;
  bool native = false;
  choose = [&](PrintDialog& dialog) {
    offered = dialog.pdf_file->text();
    native = !dialog.choice().queue.isEmpty();
  };
  const DocumentsAt documents(QDir(working.path()).filePath("Documents"), false);
  open_window();
  form->ウルフネット印刷->click();

  EXPECT_EQ(opened_on.join(u' ').toStdString(), "default");
  EXPECT_TRUE(native);
  EXPECT_EQ(offered, QDir(working.path()).filePath(QStringLiteral("ウルフネット-20cm.pdf")));
  EXPECT_FALSE(QFile::exists(offered));
  EXPECT_EQ(form->ステータスバー->currentMessage(),
            QStringLiteral("「ウルフネット 20 cm」をプリンター「default」に送りました。"));
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

// The calibration holds on the queue it was measured on, so the dialog opens there first, then on
// the queue last printed on once that one is gone.
TEST_F(LastPrinter, TheDialogOpensOnTheCalibratedQueueFirst) {
  QFile calibration(QDir(working.path()).filePath("prcal.dat"));
  ASSERT_TRUE(calibration.open(QIODevice::WriteOnly));
  calibration.write("scale-x 1.01\nscale-y 1.01\nprinter calibrated\n");
  calibration.close();
  choose = [](PrintDialog& dialog) { choose_queue(dialog, "other"); };  // every time
  open_window();
  form->ウルフネット印刷->click();
  form->ウルフネット印刷->click();
  remove_queue("calibrated");
  form->ウルフネット印刷->click();

  EXPECT_EQ(opened_on.join(u' ').toStdString(), "calibrated calibrated other");
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

}  // namespace
}  // namespace wulff
