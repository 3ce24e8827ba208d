#include "qt/printing/print_job.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <utility>

#include "qt/export/page_export.h"
#include "qt/printing/print_queue.h"
#include "qt/printing/print_system.h"
#include "qt/printing/unscaled_page.h"
#include "qt/render/qt_printer_surface.h"

namespace wulff {
namespace {

constexpr int kPdfDotsPerInch = 1200;  // as QPrinter::HighResolution writes a PDF
constexpr double kHeadingFontSize = 12;

PrintQueueState queue_state(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? PrintQueueState::ready
                                                       : print_queue_state(printer.printerName());
}

PrintResult ended(PrintOutcome outcome) {
  PrintResult result;
  result.outcome = outcome;
  return result;
}

bool writes_pdf_file(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

}  // namespace

void name_print_job(QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  printer.setCreator(page_file_creator());
}

PrintResult print_page(QPrinter& printer, const PageDrawer& page) {
  if (writes_pdf_file(printer)) {
    const FileSave save =
        export_page(printer.outputFileName(), ExportFormat::pdf, printer.pageLayout(),
                    kPdfDotsPerInch, page, printer.docName());
    if (save.saved) return {};
    PrintResult result = ended(PrintOutcome::not_saved);
    result.save = save;
    return result;
  }
  // The PDF file the dialog offered stays with a printer on a queue, whose engine would then write
  // that file instead of printing.
  printer.setOutputFileName({});
  switch (queue_state(printer)) {
    case PrintQueueState::ready:
      break;
    case PrintQueueState::missing:
      return ended(PrintOutcome::missing);
    case PrintQueueState::rejecting:
      return ended(PrintOutcome::rejecting);
  }
  ask_queue_not_to_scale(printer);
  // The page is drawn only once the printer has opened.
  bool begun = false;
  const bool finished = paint_page(printer, printer.pageLayout(), [&](DrawingSurface& surface) {
    begun = true;
    page(surface);
  });
  if (!begun) return ended(PrintOutcome::not_opened);
  if (!finished) return ended(PrintOutcome::not_finished);
  if (queue_state(printer) != PrintQueueState::ready) return ended(PrintOutcome::lost);
  return {};
}

QFuture<std::shared_ptr<QPrinter>> ask_for_printer(const QStringList& preferred_queues,
                                                   const QString& pdf_path) {
  return ask_print_system<std::shared_ptr<QPrinter>>([preferred_queues, pdf_path] {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    const auto preferred = std::find_if(
        preferred_queues.begin(), preferred_queues.end(),
        [&](const QString& queue) { return !queue.isEmpty() && queues.contains(queue); });
    const QString queue = preferred != preferred_queues.end() ? *preferred : printer->printerName();
    // Naming the file turns the printer to PDF output; naming the queue after it turns it back
    // to the queue, and the file stays as the one the print dialog offers.
    if (!pdf_path.isEmpty()) printer->setOutputFileName(pdf_path);
    if (queues.contains(queue)) printer->setPrinterName(queue);
    return printer;
  });
}

QFuture<PrintResult> print_page_in_turn(std::shared_ptr<QPrinter> printer, PageDrawer page) {
  return ask_print_system<PrintResult>([printer = std::move(printer), page = std::move(page)] {
    return print_page(*printer, page);
  });
}

void warm_up_printing(const QString& heading) {
  ask_print_system<void>([heading] {
    QPrinterInfo::availablePrinterNames();
    QBuffer discarded;
    discarded.open(QIODevice::WriteOnly);
    QPdfWriter writer(&discarded);
    writer.setResolution(kPdfDotsPerInch);
    QtPrinterSurface page(writer);
    page.SetFontSize(kHeadingFontSize);
    page.Print({{heading.toStdString()}});
    page.EndDoc();
  });
}

}  // namespace wulff
