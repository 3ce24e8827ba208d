// The program's own print dialog against a cupsd of the test's own: the queues it lists, their
// states, the order it offers them in, and what it refuses.
#include "qt/printing/print_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <vector>

#include "qt/printing/print_queues.h"
#include "support/print_dialog_steps.h"
#include "support/private_cups_server.h"

namespace wulff {
namespace {

TEST(QueueOffer, PreferredQueuesComeFirstThenTheDefaultThenTheRestAsListed) {
  const std::vector<PrintQueueListing> listed = {
      {"a", "", QueueState::idle, false},          {"b", "", QueueState::idle, false},
      {"default", "", QueueState::idle, true},     {"last", "", QueueState::idle, false},
      {"calibrated", "", QueueState::idle, false},
  };
  const struct {
    QStringList preferred;
    QStringList offered;
  } cases[] = {
      {{"calibrated", "last"}, {"calibrated", "last", "default", "a", "b"}},
      {{"", "last"}, {"last", "default", "a", "b", "calibrated"}},
      {{"gone", ""}, {"default", "a", "b", "last", "calibrated"}},
  };
  for (const auto& c : cases) {
    QStringList offered;
    for (const PrintQueueListing& queue : in_offer_order(listed, c.preferred)) {
      offered << queue.name;
    }
    EXPECT_EQ(offered, c.offered) << c.preferred.join(u',').toStdString();
  }
}

class PrintDialogOnCups : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(cups.error().toStdString(), "");
    for (const char* queue : {"office", "paused", "closed"}) {
      ASSERT_EQ(cups.add_pdf_queue(queue).toStdString(), "");
    }
    ASSERT_EQ(cups.run_tool("/usr/sbin/cupsdisable", {"paused"}).toStdString(), "");
    ASSERT_EQ(cups.run_tool("/usr/sbin/cupsreject", {"closed"}).toStdString(), "");
    ASSERT_EQ(cups.run_tool("/usr/sbin/lpadmin", {"-d", "office"}).toStdString(), "");
    qputenv("CUPS_SERVER", cups.socket_path().toLocal8Bit());
  }
  void TearDown() override { qunsetenv("CUPS_SERVER"); }

  PrivateCupsServer cups;
};

QString state_shown(const PrintDialog& dialog, const QString& queue) {
  for (int row = 0; row < dialog.queue_list->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = dialog.queue_list->topLevelItem(row);
    if (item->data(0, Qt::UserRole).toString() == queue) return item->text(1);
  }
  return {};
}

TEST_F(PrintDialogOnCups, ListsEachQueueWithItsStateAndOpensOnThePreferredOne) {
  PrintDialog dialog({QStringLiteral("ウルフネット 20 cm"),
                      QStringLiteral("/tmp/net.pdf"),
                      {QStringLiteral("paused")}});
  EXPECT_EQ(dialog.status->text(), QStringLiteral("プリンターを探しています…"));
  wait_for_queues(dialog);
  ASSERT_EQ(dialog.queue_list->topLevelItemCount(), 4) << "three queues and the PDF file";
  EXPECT_EQ(dialog.choice().queue, QStringLiteral("paused"));
  EXPECT_EQ(state_shown(dialog, "paused"), QStringLiteral("一時停止中"));
  EXPECT_EQ(state_shown(dialog, "closed"), QStringLiteral("ジョブを受け付けていません"));
  EXPECT_EQ(state_shown(dialog, "office"), QStringLiteral("待機中"));
  EXPECT_EQ(dialog.queue_list->topLevelItem(1)->data(0, Qt::UserRole), "office") << "the default";
  EXPECT_EQ(dialog.queue_list->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
            QStringLiteral("paused、一時停止中"))
      << "a screen reader hears the state with the name";
  EXPECT_FALSE(dialog.pdf_file->isEnabled());
}

// The queue's paper arrives from the server; the PDF file offers paper of its own and takes no
// copies, and a name without an extension gets ".pdf".
TEST_F(PrintDialogOnCups, ChoosesPaperOrientationCopiesAndTheFile) {
  PrintDialog dialog({QStringLiteral("校正ページ"), QStringLiteral("/tmp/page.pdf"), {}});
  wait_for_queues(dialog);
  EXPECT_EQ(dialog.choice().queue, QStringLiteral("office"));
  while (!dialog.paper->isEnabled()) QTest::qWait(20);
  EXPECT_GT(dialog.paper->count(), 1);
  dialog.copies->setValue(3);
  dialog.orientation->setCurrentIndex(1);
  PrintChoice chosen = dialog.choice();
  EXPECT_EQ(chosen.copies, 3);
  EXPECT_EQ(chosen.orientation, QPageLayout::Landscape);
  ASSERT_TRUE(chosen.paper.has_value());

  choose_queue(dialog, "");
  EXPECT_FALSE(dialog.copies->isEnabled());
  EXPECT_TRUE(dialog.pdf_file->isEnabled());
  dialog.paper->setCurrentText(QStringLiteral("A3"));
  dialog.pdf_file->setText(QStringLiteral("/tmp/report"));
  chosen = dialog.choice();
  EXPECT_EQ(chosen.queue, QString());
  EXPECT_EQ(chosen.pdf_path, QStringLiteral("/tmp/report.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  set_up_printer(printer, chosen);
  EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/report.pdf"));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
}

TEST_F(PrintDialogOnCups, RefusesInRedWhatCannotBePrintedAndStaysOpen) {
  cups.freeze();
  PrintDialog dialog({QStringLiteral("ウルフネット 20 cm"), QString(), {}});
  dialog.show();
  QTest::qWait(100);
  dialog.print_button->click();
  EXPECT_TRUE(dialog.refusal->text().contains(QStringLiteral("選んでください")))
      << "nothing chosen while the queues are looked for";
  cups.thaw();
  wait_for_queues(dialog);
  const struct {
    const char* queue;
    const char* refusal;
  } cases[] = {
      {"closed", "プリンター「closed」はジョブを受け付けていません。"},
      {"", "PDF ファイルの名前を入力してください。"},
  };
  for (const auto& c : cases) {
    choose_queue(dialog, QString::fromUtf8(c.queue));
    dialog.print_button->click();
    EXPECT_TRUE(dialog.refusal->text().startsWith(QString::fromUtf8(c.refusal)))
        << dialog.refusal->text().toStdString();
    EXPECT_TRUE(dialog.isVisible());
  }
  choose_queue(dialog, "office");
  EXPECT_EQ(dialog.refusal->text(), QString()) << "cleared by another choice";
  dialog.print_button->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace wulff
