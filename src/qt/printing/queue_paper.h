#pragma once

#include <QList>
#include <QPageSize>
#include <QString>

namespace wulff {

// The paper sizes a print queue takes, and the one it prints on unless told otherwise.
struct QueuePaper {
  QList<QPageSize> sizes;
  QPageSize default_size;  // invalid when the queue gave none
};

// Asks the print server for the queue's paper, reading its driver's description: for the print
// system's thread only (see print_system.h). Empty for a queue that is gone.
QueuePaper queue_paper(const QString& queue);

// The paper sizes offered for a PDF file: those of schools and offices in Japan and elsewhere,
// A4 first.
QList<QPageSize> pdf_paper_sizes();

}  // namespace wulff
