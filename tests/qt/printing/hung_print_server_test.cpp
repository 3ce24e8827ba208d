// A print server that takes connections and never answers, as a central CUPS server that is
// down does, while the window is used and while it prints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qt/dialogs/page_preview_dialog.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_dialog.h"
#include "qt/printing/print_system.h"
#include "support/print_dialog_steps.h"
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

TEST_F(HungPrintServer, APageWaitingForTheServerCanBeGivenUp) {
  GivingUp seen;
  form->set_print_dialog([&](const PrintDialogOffer&) -> std::optional<PrinterSetUp> {
    give_up_later(seen);
    return [this](QPrinter& printer) {
      printer.setPrinterName(kQueue);
      server.freeze();  // the server hangs once the printer is set up on its queue
    };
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

// Runs steps one after another from the event loop, each tried every tick until it says it is
// done: a user working the dialogs that a command opens and waits in.
class Script {
 public:
  Script() {
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, [this] { step(); });
  }
  Script& then(std::function<bool()> step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  Script& wait(int ms) {
    auto clock = std::make_shared<QElapsedTimer>();
    return then([clock, ms] {
      if (!clock->isValid()) clock->start();
      return clock->hasExpired(ms);
    });
  }
  void start() { tick_.start(); }
  std::size_t done() const { return next_; }
  bool finished() const { return next_ == steps_.size(); }

 private:
  void step() {
    while (next_ < steps_.size() && steps_[next_]()) ++next_;
    if (finished()) tick_.stop();
  }
  QTimer tick_;
  std::vector<std::function<bool()>> steps_;
  std::size_t next_ = 0;
};

template <typename Dialog>
Dialog* active() {
  return dynamic_cast<Dialog*>(QApplication::activeModalWidget());
}

QPushButton* button_of(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// The queues have been listed and the chosen one's paper has arrived.
bool filled_in(PrintDialog& dialog) {
  return dialog.queue_list->topLevelItemCount() > 2 && dialog.paper->isEnabled();
}

struct PrintCommand {
  const char* name;
  std::function<void(Form1Stereo&)> run;
  bool previewed;  // printed from the preview's 印刷 button
};

const PrintCommand kCommands[] = {
    {"NetPrint", [](Form1Stereo& form) { form.ウルフネット印刷->click(); }, false},
    {"CalibrationPage", [](Form1Stereo& form) { form.校正ページ印刷->trigger(); }, false},
    {"PreviewPrintButton", [](Form1Stereo& form) { form.印刷プレビュー->trigger(); }, true},
};

// When the server stops answering.
enum class Stage { dialog_built, dialog_open, print_pressed, queue_switched };

struct StageCase {
  Stage stage;
  const char* name;
};

void PrintTo(const PrintCommand& command, std::ostream* os) { *os << command.name; }
void PrintTo(const StageCase& stage, std::ostream* os) { *os << stage.name; }

const StageCase kStages[] = {
    {Stage::dialog_built, "WhileTheDialogIsBuilt"},
    {Stage::dialog_open, "WhileTheDialogIsOpen"},
    {Stage::print_pressed, "WhenPrintIsPressed"},
    {Stage::queue_switched, "WhenAnotherQueueIsPicked"},
};

constexpr char kOtherQueue[] = "second";
// Longer than the dialog waits before it tells a queue or the server as not answering.
constexpr int kFrozenMs = 3500;

class ServerStoppingInThePrintDialog
    : public HungPrintServer,
      public testing::WithParamInterface<std::tuple<PrintCommand, StageCase>> {
 protected:
  void SetUp() override {
    HungPrintServer::SetUp();
    ASSERT_EQ(server.add_pdf_queue(kOtherQueue).toStdString(), "");
    form->set_question_box([](const QString&) { return true; });
    form->Timer1_Timer();
    form->ウルフネット->click();
    wait_until_answered();
  }

  static void wait_until_answered() {
    const QDeadlineTimer deadline(60000);
    while (print_system_busy() && !deadline.hasExpired()) run_event_loop_for(kTickMs);
  }

  // Through the preview, its 印刷 button is pressed first; `before` runs just before.
  void open_print_dialog(Script& script, const std::function<void()>& before) {
    if (command().previewed) {
      script.then([] { return active<PagePreviewDialog>() != nullptr; }).then([before] {
        before();
        active<PagePreviewDialog>()->print_button->click();
        return true;
      });
    }
    script.then([this] { return (dialog_ = active<PrintDialog>()) != nullptr; });
  }

  const PrintCommand& command() const { return std::get<0>(GetParam()); }
  Stage stage() const { return std::get<1>(GetParam()).stage; }

  PrintDialog* dialog_ = nullptr;
};

TEST_P(ServerStoppingInThePrintDialog, LeavesTheWindowAnsweringAndAPrintGoesThroughAfter) {
  const std::function<void()> freeze = [this] { server.freeze(); };
  Script script;
  if (stage() == Stage::dialog_built && !command().previewed) freeze();
  open_print_dialog(
      script, stage() == Stage::dialog_built ? freeze : [] {});
  if (stage() == Stage::dialog_built) {
    script.then([this] {
      EXPECT_EQ(dialog_->status->text(), QStringLiteral("プリンターを探しています…"));
      return true;
    });
  } else {
    script.then([this] { return filled_in(*dialog_); });
    script.then([this] {
      server.freeze();
      if (stage() == Stage::queue_switched) choose_queue(*dialog_, kOtherQueue);
      return true;
    });
  }
  script.wait(kFrozenMs);
  if (stage() == Stage::print_pressed) {
    script.then([this] {
      dialog_->print_button->click();
      return true;
    });
    script.then([] { return active<QProgressDialog>() != nullptr; }).wait(1000).then([] {
      QTest::keyClick(active<QProgressDialog>(), Qt::Key_Escape);
      return true;
    });
  } else {
    script.then([this] {
      if (stage() == Stage::dialog_built) {
        EXPECT_TRUE(dialog_->status->text().contains(QStringLiteral("応答しません")))
            << dialog_->status->text().toStdString();
      }
      if (stage() == Stage::queue_switched) {
        EXPECT_EQ(dialog_->queue_list->currentItem()->text(1), QStringLiteral("応答がありません"));
      }
      button_of(dialog_, QStringLiteral("キャンセル"))->click();
      return true;
    });
  }
  StallWatch watch;
  script.start();
  command().run(*form);
  const qint64 longest = watch.longest();
  std::printf("longest time without turning over, server stopped %s: %lld ms\n",
              std::get<1>(GetParam()).name, static_cast<long long>(longest));
  ASSERT_TRUE(script.finished()) << "stopped after step " << script.done();
  EXPECT_LT(longest, 1000);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog is still open";
  if (stage() == Stage::print_pressed) {
    EXPECT_EQ(
        messages,
        QStringList{QStringLiteral("印刷システム（CUPS）が応答しないため、印刷を中止しました。")});
  } else {
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  }

  server.thaw();
  wait_until_answered();
  Script again;
  open_print_dialog(again, [] {});
  again.then([this] { return filled_in(*dialog_); }).then([this] {
    choose_queue(*dialog_, QString::fromLatin1(kQueue));
    return dialog_->paper->isEnabled();
  });
  again.then([this] {
    dialog_->print_button->click();
    return true;
  });
  const QStringList before = server.written_pdfs();
  again.start();
  command().run(*form);
  ASSERT_TRUE(again.finished()) << "stopped after step " << again.done();
  EXPECT_FALSE(server.wait_for_new_pdf(before, 60000).isEmpty()) << server.log_tail().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cups, ServerStoppingInThePrintDialog,
                         testing::Combine(testing::ValuesIn(kCommands), testing::ValuesIn(kStages)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

// Prints through the dialog while the server stops for 1.5 s at a moment drawn at random in the
// first 0.7 s of each print, and the user simply waits: every print arrives, and the window never
// stops turning over for a second.
TEST_F(HungPrintServer, PrintsWhileTheServerStopsAtRandomMomentsKeepTheWindowAnswering) {
  constexpr int kPrints = 25;
  constexpr int kStoppedMs = 1500;
  form->set_question_box([](const QString&) { return true; });
  form->Timer1_Timer();
  form->ウルフネット->click();
  std::mt19937 random(27);  // the same moments on every run
  std::uniform_int_distribution<int> moment_ms(0, 700);
  qint64 longest = 0;
  for (int print = 0; print < kPrints; ++print) {
    SCOPED_TRACE(print);
    while (print_system_busy()) run_event_loop_for(kTickMs);
    QTimer::singleShot(moment_ms(random), [this] {
      server.freeze();
      QTimer::singleShot(kStoppedMs, [this] { server.thaw(); });
    });
    PrintDialog* dialog = nullptr;
    Script script;
    script.then([&] { return (dialog = active<PrintDialog>()) != nullptr; })
        .then([&] {
          return dialog->queue_list->topLevelItemCount() > 1 && dialog->paper->isEnabled();
        })
        .then([&] {
          dialog->print_button->click();
          return true;
        });
    const QStringList before = server.written_pdfs();
    StallWatch watch;
    script.start();
    form->ウルフネット印刷->click();
    longest = std::max(longest, watch.longest());
    ASSERT_TRUE(script.finished()) << "stopped after step " << script.done();
    EXPECT_FALSE(server.wait_for_new_pdf(before, 60000).isEmpty());
  }
  std::printf("longest time without turning over in %d prints: %lld ms\n", kPrints,
              static_cast<long long>(longest));
  EXPECT_LT(longest, 1000);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

}  // namespace
}  // namespace wulff
