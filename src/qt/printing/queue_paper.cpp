#include "qt/printing/queue_paper.h"

#include <QPrinterInfo>

namespace wulff {

QueuePaper queue_paper(const QString& queue) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
  if (info.isNull()) return {};
  return {info.supportedPageSizes(), info.defaultPageSize()};
}

QList<QPageSize> pdf_paper_sizes() {
  QList<QPageSize> sizes;
  for (const QPageSize::PageSizeId id :
       {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::JisB4, QPageSize::JisB5,
        QPageSize::Letter, QPageSize::Legal}) {
    sizes.append(QPageSize(id));
  }
  return sizes;
}

}  // namespace wulff
