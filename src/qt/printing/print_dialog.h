#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include "qt/printing/print_choice.h"
#include "qt/printing/print_queues.h"
#include "qt/printing/queue_paper.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace wulff {

// The print dialog 「印刷」. Everything it knows of the print system comes from the print
// system's thread: it opens at once, says it is looking for printers, and fills in the queues,
// their states and their paper as the answers arrive. A server or a queue that does not answer is
// shown as such and holds nothing up; キャンセル and Escape always work, and a PDF file can always
// be chosen.
class PrintDialog : public QDialog {
 public:
  explicit PrintDialog(const PrintDialogOffer& offer, QWidget* parent = nullptr);

  // The choice once the dialog is accepted.
  PrintChoice choice() const;

  // Checks the choice before closing: a refusal is shown in red, and the dialog stays.
  void accept() override;

  // The controls, for tests that work the dialog as a user does.
  QTreeWidget* queue_list = nullptr;
  QComboBox* paper = nullptr;
  QComboBox* orientation = nullptr;
  QSpinBox* copies = nullptr;
  QLineEdit* pdf_file = nullptr;
  QPushButton* browse = nullptr;
  QLabel* status = nullptr;   // what the dialog is waiting for
  QLabel* refusal = nullptr;  // why the choice cannot be printed
  QPushButton* print_button = nullptr;

 private:
  void build(const PrintDialogOffer& offer);
  void ask_for_queues();
  void show_queues(const PrintQueueList& list);
  void queue_chosen();
  void ask_for_paper(const QString& queue);
  void show_paper(const QString& queue);
  void mark_unanswered(const QString& queue);
  void show_default_paper_only();
  QTreeWidgetItem* row_of(const QString& queue) const;
  void fill_paper(const QList<QPageSize>& sizes, const QPageSize& preferred);
  void browse_for_file();
  const QTreeWidgetItem* chosen_item() const;
  QString chosen_queue() const;
  bool pdf_chosen() const;
  void refuse(const QString& why);

  QStringList preferred_queues_;
  QTreeWidgetItem* pdf_item_ = nullptr;
  QMap<QString, QueuePaper> paper_of_;  // queues whose paper has arrived
  QStringList asked_for_paper_;         // queues whose paper was asked for
  bool queues_arrived_ = false;
};

}  // namespace wulff
