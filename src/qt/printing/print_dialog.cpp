#include "qt/printing/print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "qt/printing/print_system.h"

namespace wulff {
namespace {

// A print server answers in milliseconds; after this long it is told as not answering.
constexpr int kUnansweredMs = 3000;
constexpr int kMaxCopies = 999;
// Wide enough for a path in Documents, the list high enough for a few queues.
constexpr int kMinWidth = 540;
constexpr int kListHeight = 160;

enum Column { kNameColumn, kStateColumn };
constexpr int kQueueRole = Qt::UserRole;            // the queue's name; empty for the PDF file
constexpr int kListedStateRole = Qt::UserRole + 1;  // the state the server listed

QString shown_name(const PrintQueueListing& queue) {
  if (queue.description.isEmpty() || queue.description == queue.name) return queue.name;
  return QStringLiteral("%1（%2）").arg(queue.name, queue.description);
}

// The state is in a column of its own, and in the row's name for a screen reader, which reads a
// row by its first cell.
void show_state(QTreeWidgetItem& item, const QString& state) {
  item.setText(kStateColumn, state);
  item.setData(kNameColumn, Qt::AccessibleTextRole,
               QStringLiteral("%1、%2").arg(item.text(kNameColumn), state));
}

// Answers the question on the print system's thread and hands the answer to `take` here, unless
// the dialog has closed by then.
template <typename Answer>
void ask(QObject* owner, std::function<Answer()> question, std::function<void(Answer)> take) {
  auto* watcher = new QFutureWatcher<Answer>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, take] {
    // A question dropped as the program ends has no answer.
    if (watcher->future().resultCount() > 0) take(watcher->result());
    watcher->deleteLater();
  });
  watcher->setFuture(ask_print_system<Answer>(std::move(question)));
}

QLabel* label_for(QWidget* control, const QString& text) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  return label;
}

}  // namespace

PrintDialog::PrintDialog(const PrintDialogOffer& offer, QWidget* parent)
    : QDialog(parent), preferred_queues_(offer.preferred_queues) {
  build(offer);
  queue_chosen();
  ask_for_queues();
}

void PrintDialog::build(const PrintDialogOffer& offer) {
  setWindowTitle(QStringLiteral("印刷"));
  setMinimumWidth(kMinWidth);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("「%1」を印刷します。").arg(offer.title)));

  queue_list = new QTreeWidget;
  queue_list->setColumnCount(2);
  queue_list->setHeaderLabels({QStringLiteral("プリンター"), QStringLiteral("状態")});
  queue_list->setRootIsDecorated(false);
  queue_list->setAllColumnsShowFocus(true);
  queue_list->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  queue_list->header()->setStretchLastSection(false);
  queue_list->setAccessibleName(QStringLiteral("プリンター"));
  queue_list->setFixedHeight(kListHeight);
  pdf_item_ = new QTreeWidgetItem(queue_list, {QStringLiteral("PDF ファイルに出力")});
  show_state(*pdf_item_, QStringLiteral("ファイルに保存"));
  layout->addWidget(label_for(queue_list, QStringLiteral("プリンター(&P):")));
  layout->addWidget(queue_list);
  status = new QLabel(QStringLiteral("プリンターを探しています…"));
  status->setWordWrap(true);
  layout->addWidget(status);

  paper = new QComboBox;
  paper->setAccessibleName(QStringLiteral("用紙"));
  orientation = new QComboBox;
  orientation->addItem(QStringLiteral("縦"), static_cast<int>(QPageLayout::Portrait));
  orientation->addItem(QStringLiteral("横"), static_cast<int>(QPageLayout::Landscape));
  orientation->setAccessibleName(QStringLiteral("向き"));
  copies = new QSpinBox;
  copies->setRange(1, kMaxCopies);
  copies->setAccessibleName(QStringLiteral("部数"));
  pdf_file = new QLineEdit(offer.pdf_path);
  pdf_file->setAccessibleName(QStringLiteral("PDF ファイル"));
  browse = new QPushButton(QStringLiteral("参照(&B)…"));
  browse->setAccessibleName(QStringLiteral("参照"));
  // Return prints wherever the focus is, but on キャンセル.
  browse->setAutoDefault(false);
  auto* file_row = new QHBoxLayout;
  file_row->addWidget(pdf_file, 1);
  file_row->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(label_for(paper, QStringLiteral("用紙(&S):")), paper);
  form->addRow(label_for(orientation, QStringLiteral("向き(&O):")), orientation);
  form->addRow(label_for(copies, QStringLiteral("部数(&C):")), copies);
  form->addRow(label_for(pdf_file, QStringLiteral("PDF ファイル(&F):")), file_row);
  layout->addLayout(form);

  refusal = new QLabel;
  refusal->setWordWrap(true);
  refusal->setStyleSheet(QStringLiteral("color: red"));
  layout->addWidget(refusal);

  auto* buttons = new QDialogButtonBox;
  print_button = buttons->addButton(QStringLiteral("印刷"), QDialogButtonBox::AcceptRole);
  print_button->setDefault(true);
  QPushButton* cancel =
      buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setAccessibleName(QStringLiteral("キャンセル"));
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PrintDialog::reject);
  connect(queue_list, &QTreeWidget::itemSelectionChanged, this, &PrintDialog::queue_chosen);
  connect(browse, &QPushButton::clicked, this, &PrintDialog::browse_for_file);
  queue_list->setFocus();
}

void PrintDialog::ask_for_queues() {
  ask<PrintQueueList>(this, list_print_queues,
                      [this](const PrintQueueList& list) { show_queues(list); });
  QTimer::singleShot(kUnansweredMs, this, [this] {
    if (queues_arrived_) return;
    status->setText(
        QStringLiteral("印刷システム（CUPS）が応答しません。PDF ファイルには出力できます。"));
  });
}

// The queues go above the PDF file, the first of them chosen unless the user has chosen already.
void PrintDialog::show_queues(const PrintQueueList& list) {
  queues_arrived_ = true;
  const bool user_chose = chosen_item() != nullptr;
  int row = 0;
  for (const PrintQueueListing& queue : in_offer_order(list.queues, preferred_queues_)) {
    auto* item = new QTreeWidgetItem({shown_name(queue)});
    item->setData(kNameColumn, kQueueRole, queue.name);
    item->setData(kNameColumn, kListedStateRole, static_cast<int>(queue.state));
    show_state(*item, queue_state_text(queue.state));
    queue_list->insertTopLevelItem(row++, item);
  }
  if (!list.server_answered) {
    status->setText(
        QStringLiteral("印刷システム（CUPS）に接続できません。PDF ファイルには出力できます。"));
  } else if (list.queues.empty()) {
    status->setText(QStringLiteral("プリンターがありません。PDF ファイルには出力できます。"));
  } else {
    status->clear();
  }
  status->setVisible(!status->text().isEmpty());
  if (!user_chose) queue_list->setCurrentItem(queue_list->topLevelItem(0));
}

void PrintDialog::queue_chosen() {
  refusal->clear();
  const QTreeWidgetItem* item = chosen_item();
  const bool pdf = pdf_chosen();
  pdf_file->setEnabled(pdf);
  browse->setEnabled(pdf);
  copies->setEnabled(item != nullptr && !pdf);
  if (item == nullptr) {
    paper->clear();
    paper->setEnabled(false);
  } else if (pdf) {
    fill_paper(pdf_paper_sizes(), QPageSize(QPageSize::A4));
  } else {
    show_paper(chosen_queue());
  }
}

void PrintDialog::show_paper(const QString& queue) {
  const auto known = paper_of_.constFind(queue);
  if (known == paper_of_.constEnd()) {
    paper->clear();
    paper->addItem(QStringLiteral("用紙を問い合わせています…"));
    paper->setEnabled(false);
    ask_for_paper(queue);
  } else if (known->sizes.isEmpty()) {
    show_default_paper_only();
  } else {
    fill_paper(known->sizes, known->default_size);
  }
}

void PrintDialog::ask_for_paper(const QString& queue) {
  if (asked_for_paper_.contains(queue)) return;
  asked_for_paper_.append(queue);
  ask<QueuePaper>(
      this, [queue] { return queue_paper(queue); },
      [this, queue](const QueuePaper& answer) {
        paper_of_.insert(queue, answer);
        if (QTreeWidgetItem* item = row_of(queue)) {
          const auto listed =
              static_cast<QueueState>(item->data(kNameColumn, kListedStateRole).toInt());
          show_state(*item, queue_state_text(listed));
        }
        if (chosen_queue() == queue) show_paper(queue);
      });
  QTimer::singleShot(kUnansweredMs, this, [this, queue] {
    if (!paper_of_.contains(queue)) mark_unanswered(queue);
  });
}

// Printing on the queue stays possible, on its own default paper: the server may come back, and
// the print then waits for it in a dialog of its own that can be given up.
void PrintDialog::mark_unanswered(const QString& queue) {
  if (QTreeWidgetItem* item = row_of(queue)) {
    show_state(*item, queue_state_text(QueueState::unreachable));
  }
  if (chosen_queue() == queue) show_default_paper_only();
}

void PrintDialog::show_default_paper_only() {
  paper->clear();
  paper->addItem(QStringLiteral("プリンターの既定の用紙"));
  paper->setEnabled(false);
}

// The queue's row; a server lists each queue once.
QTreeWidgetItem* PrintDialog::row_of(const QString& queue) const {
  for (int row = 0; row < queue_list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = queue_list->topLevelItem(row);
    if (item != pdf_item_ && item->data(kNameColumn, kQueueRole).toString() == queue) return item;
  }
  return nullptr;
}

// The paper chosen so far stays chosen where the new list has it.
void PrintDialog::fill_paper(const QList<QPageSize>& sizes, const QPageSize& preferred) {
  const QVariant before = paper->currentData();
  paper->clear();
  for (const QPageSize& size : sizes) paper->addItem(size.name(), QVariant::fromValue(size));
  const auto index_of = [&](const QPageSize& wanted) {
    if (!wanted.isValid()) return -1;
    for (int i = 0; i < paper->count(); ++i) {
      if (paper->itemData(i).value<QPageSize>().isEquivalentTo(wanted)) return i;
    }
    return -1;
  };
  int index = before.isValid() ? index_of(before.value<QPageSize>()) : -1;
  if (index < 0) index = index_of(preferred);
  paper->setCurrentIndex(std::max(index, 0));
  paper->setEnabled(true);
}

void PrintDialog::browse_for_file() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("PDF ファイルに出力"), pdf_file->text(), QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) pdf_file->setText(path);
}

// The list gives its first row the focus frame as it takes the focus, without selecting it: only a
// selected row is chosen.
const QTreeWidgetItem* PrintDialog::chosen_item() const {
  const QTreeWidgetItem* item = queue_list->currentItem();
  return item != nullptr && item->isSelected() ? item : nullptr;
}

QString PrintDialog::chosen_queue() const {
  const QTreeWidgetItem* item = chosen_item();
  return item == nullptr ? QString() : item->data(kNameColumn, kQueueRole).toString();
}

bool PrintDialog::pdf_chosen() const { return chosen_item() == pdf_item_; }

PrintChoice PrintDialog::choice() const {
  PrintChoice chosen;
  chosen.queue = chosen_queue();
  if (pdf_chosen()) {
    QString path = pdf_file->text().trimmed();
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    chosen.pdf_path = QFileInfo(path).absoluteFilePath();
  }
  const QVariant size = paper->currentData();
  if (size.isValid()) chosen.paper = size.value<QPageSize>();
  chosen.orientation = static_cast<QPageLayout::Orientation>(orientation->currentData().toInt());
  chosen.copies = copies->value();
  return chosen;
}

void PrintDialog::accept() {
  const QTreeWidgetItem* item = chosen_item();
  if (item == nullptr) {
    refuse(QStringLiteral("プリンターか「PDF ファイルに出力」を選んでください。"));
    queue_list->setFocus();
    return;
  }
  if (pdf_chosen() && pdf_file->text().trimmed().isEmpty()) {
    refuse(QStringLiteral("PDF ファイルの名前を入力してください。"));
    pdf_file->setFocus();
    return;
  }
  if (!pdf_chosen() && static_cast<QueueState>(item->data(kNameColumn, kListedStateRole).toInt()) ==
                           QueueState::rejecting) {
    refuse(QStringLiteral("プリンター「%1」はジョブを受け付けていません。"
                          "ほかのプリンターを選んでください。")
               .arg(chosen_queue()));
    queue_list->setFocus();
    return;
  }
  QDialog::accept();
}

void PrintDialog::refuse(const QString& why) { refusal->setText(why); }

}  // namespace wulff
