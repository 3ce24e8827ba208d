#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace wulff {

// What a print dialog opens with.
struct PrintDialogOffer {
  QString title;                 // the job's name, which the dialog's title shows
  QString pdf_path;              // the file offered for a PDF
  QStringList preferred_queues;  // offered first, in this order (the calibrated, the last used)
};

// What the user chose in the print dialog: a queue, or a PDF file, and how to print on it.
struct PrintChoice {
  QString queue;                   // empty: the PDF file
  QString pdf_path;                // for the PDF file
  std::optional<QPageSize> paper;  // none: the queue's own default
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int copies = 1;
};

// Sets the printer up as chosen. Naming a queue asks its print server for the queue's driver, so
// this runs on the print system's thread (see print_system.h). A PDF file gets the margins of an
// exported page on its paper.
void set_up_printer(QPrinter& printer, const PrintChoice& choice);

}  // namespace wulff
