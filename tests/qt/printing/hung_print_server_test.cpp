// A print server that takes connections and never answers, as a central CUPS server that is
// down does, while the window is used and while it prints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_system.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

constexpr char kQueue[] = "central";
constexpr int kTickMs = 20;
constexpr int kGiveUpAfterMs = 1500;  // well past the moment the waiting dialog shows

// The longest time, in ms, the event loop went without turning over while this watch lived.
class StallWatch {
 public:
  StallWatch() {
    clock_.start();
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, [this] { note(); });
    tick_.start();
  }
  qint64 longest() {
    note();
    return longest_;
  }

 private:
  void note() {
    const qint64 now = clock_.elapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QElapsedTimer clock_;
  QTimer tick_;
  qint64 last_ = 0, longest_ = 0;
};

void run_event_loop_for(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// What the user saw when giving up: the waiting dialog's text and the cursor over the window.
struct GivingUp {
  QString label;
  Qt::CursorShape cursor = Qt::ArrowCursor;
  bool done = false;
};

// Presses Escape in the waiting dialog after a while, as a user tired of waiting does.
void give_up_later(GivingUp& seen) {
  QTimer::singleShot(kGiveUpAfterMs, [&seen] {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen.label = dialog->labelText();
    if (const QCursor* cursor = QApplication::overrideCursor()) seen.cursor = cursor->shape();
    QTest::keyClick(dialog, Qt::Key_Escape);
    seen.done = true;
  });
}

class HungPrintServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(server.error().toStdString(), "") << "the private cupsd did not start";
    ASSERT_EQ(server.add_pdf_queue(kQueue).toStdString(), "");
    // Read by the CUPS library on each thread's first question, which comes after this.
    qputenv("CUPS_SERVER", server.socket_path().toLocal8Bit());
    ASSERT_TRUE(folder.isValid());
    form = std::make_unique<Form1Stereo>(folder.path());
    form->set_message_box([this](const QString& text) { messages.push_back(text); });
    form->show();
  }

  // Lets every question end before the server does.
  void TearDown() override {
    server.thaw();
    const QDeadlineTimer deadline(60000);
    while (print_system_busy() && !deadline.hasExpired()) run_event_loop_for(kTickMs);
    EXPECT_FALSE(print_system_busy()) << "a question outlived the thawed server";
    form.reset();
    qunsetenv("CUPS_SERVER");
  }

  PrivateCupsServer server;
  QTemporaryDir folder;
  std::unique_ptr<Form1Stereo> form;
  QStringList messages;
};

TEST_F(HungPrintServer, TheWindowGoesOnAnsweringWhileThePrintSystemIsAsked) {
  server.freeze();
  form->Timer1_Timer();  // the main layout, after which the window readies printing
  StallWatch watch;
  run_event_loop_for(3000);
  EXPECT_LT(watch.longest(), 1000);
  EXPECT_TRUE(print_system_busy()) << "the frozen server was not asked, or answered";
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HungPrintServer, APrintWaitingForTheServerCanBeGivenUp) {
  server.freeze();
  int dialogs = 0;
  form->set_print_dialog([&](QPrinter&) {
    ++dialogs;
    return false;
  });
  GivingUp seen;
  give_up_later(seen);
  StallWatch watch;
  form->ウルフネット印刷->click();

  ASSERT_TRUE(seen.done) << "no waiting dialog was shown";
  EXPECT_EQ(seen.label, QStringLiteral("印刷システム（CUPS）の応答を待っています…"));
  EXPECT_EQ(seen.cursor, Qt::BusyCursor);
  EXPECT_LT(watch.longest(), 1000);
  EXPECT_EQ(dialogs, 0) << "the print dialog asks the frozen server too";
  EXPECT_EQ(
      messages,
      QStringList{QStringLiteral("印刷システム（CUPS）が応答しないため、印刷を中止しました。")});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HungPrintServer, APageWaitingForTheServerCanBeGivenUp) {
  GivingUp seen;
  form->set_print_dialog([&](QPrinter& printer) {
    printer.setPrinterName(kQueue);
    server.freeze();  // the server hangs once the user has chosen its queue
    give_up_later(seen);
    return true;
  });
  StallWatch watch;
  form->ウルフネット印刷->click();

  ASSERT_TRUE(seen.done) << "no waiting dialog was shown";
  EXPECT_EQ(seen.label, QStringLiteral("ページを印刷システムに送っています…"));
  EXPECT_EQ(seen.cursor, Qt::BusyCursor);
  EXPECT_LT(watch.longest(), 1000);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("印刷キューで確かめてください")))
      << messages[0].toStdString();
}

}  // namespace
}  // namespace wulff
