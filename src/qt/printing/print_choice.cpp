#include "qt/printing/print_choice.h"

#include <QPrinter>

#include "qt/pages/page_sheet.h"

namespace wulff {

void set_up_printer(QPrinter& printer, const PrintChoice& choice) {
  if (choice.queue.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice.pdf_path);
    QPageLayout layout = export_page_layout(QPageSize::A4);
    if (choice.paper) layout.setPageSize(*choice.paper);
    layout.setOrientation(choice.orientation);
    printer.setPageLayout(layout);
    return;
  }
  printer.setPrinterName(choice.queue);
  if (choice.paper) printer.setPageSize(*choice.paper);
  printer.setPageOrientation(choice.orientation);
  printer.setCopyCount(choice.copies);
}

}  // namespace wulff
