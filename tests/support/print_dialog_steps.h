#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTreeWidget>
#include <optional>
#include <utility>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_choice.h"
#include "qt/printing/print_dialog.h"

namespace wulff {

// A print dialog the user accepts at once, the chosen printer set up by `set_up` (on the print
// system's thread, as the window's own dialog's choice is).
inline Form1Stereo::PrintDialogStep accepted_with(PrinterSetUp set_up) {
  return [set_up = std::move(set_up)](const PrintDialogOffer&) -> std::optional<PrinterSetUp> {
    return set_up;
  };
}

// The dialog's choice of a PDF file, on its A4 paper upright unless the choice says otherwise.
inline PrinterSetUp into_pdf(const QString& path, PrintChoice choice = {}) {
  choice.pdf_path = path;
  return [choice](QPrinter& printer) { set_up_printer(printer, choice); };
}

// A print dialog the user closes without printing, counted.
inline Form1Stereo::PrintDialogStep cancelled(int& dialogs) {
  return [&dialogs](const PrintDialogOffer&) -> std::optional<PrinterSetUp> {
    ++dialogs;
    return std::nullopt;
  };
}

// Picks the queue in the dialog's list, as a click on its row does.
inline void choose_queue(PrintDialog& dialog, const QString& queue) {
  for (int row = 0; row < dialog.queue_list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = dialog.queue_list->topLevelItem(row);
    if (item->data(0, Qt::UserRole).toString() == queue) dialog.queue_list->setCurrentItem(item);
  }
}

// Waits up to 30 s for the print system's queues to be listed in the dialog.
inline void wait_for_queues(PrintDialog& dialog) {
  const QDeadlineTimer deadline(30000);
  while (dialog.queue_list->topLevelItemCount() < 2 && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace wulff
