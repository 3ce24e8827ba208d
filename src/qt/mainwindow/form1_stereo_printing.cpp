// The print job of the net page: the dialog, the printer, the page for its paper and what the
// user is told of the job.

#include <QPrinter>
#include <utility>

#include "core/base/stereo_state.h"
#include "core/printing/net_fit.h"
#include "core/printing/page_titles.h"
#include "qt/dialogs/answer_wait.h"
#include "qt/export/page_export.h"
#include "qt/files/suggested_files.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/pages/net_page_drawer.h"
#include "qt/printing/last_pdf_file.h"
#include "qt/printing/last_printer.h"
#include "qt/printing/print_job.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

// Each message names the print target first (%1).
QString failure_message(PrintOutcome outcome) {
  switch (outcome) {
    case PrintOutcome::printed:
      break;
    case PrintOutcome::not_opened:
      return QStringLiteral("%1を開けませんでした。印刷を中止します。");
    case PrintOutcome::not_finished:
      return QStringLiteral("%1への印刷を最後まで行えませんでした。");
    case PrintOutcome::missing:
      return QStringLiteral("%1が見つかりません。印刷を中止します。");
    case PrintOutcome::lost:
      return QStringLiteral("%1が印刷中に見つからなくなりました。ページは印刷されていません。");
    case PrintOutcome::rejecting:
      return QStringLiteral("%1は印刷を受け付けていません。印刷を中止します。");
    case PrintOutcome::not_saved:
      break;
  }
  return {};
}

const QString kPrintTitle = QStringLiteral("印刷");

// The printer, as the messages name it; a PDF file's failure is told as its save's.
QString print_target(const QPrinter& printer) {
  // A print dialog whose queue vanished while it was open leaves no name.
  if (printer.printerName().isEmpty()) return QStringLiteral("プリンター");
  return QStringLiteral("プリンター「%1」").arg(printer.printerName());
}

}  // namespace

void Form1Stereo::print_net_page(DrawingSurface& printer) {
  reload_printer_settings();
  net_page_drawer(*state_, printed_picture_)(printer);
}

PageDrawer Form1Stereo::page_of_current_state(
    std::function<void(StereoState&, DrawingSurface&)> draw) const {
  auto state = std::make_shared<StereoState>(*state_);
  return [state, draw = std::move(draw)](DrawingSurface& page) { draw(*state, page); };
}

PageDrawer Form1Stereo::net_page_of_current_state() const {
  return page_of_current_state(
      [picture = printed_picture_](StereoState& state, DrawingSurface& page) {
        net_page_drawer(state, picture)(page);
      });
}

// A net at a diameter other than the window's is printed under its own name.
std::optional<PageDrawer> Form1Stereo::net_page_for(QPrinter& printer) {
  reload_printer_settings();
  const std::optional<double> diameter =
      print_diameter(page_fit(*state_, net_page_surroundings(printed_picture_),
                              printer.pageLayout(), printer.logicalDpiX(), printer.logicalDpiY()));
  if (!diameter) return std::nullopt;
  auto state = std::make_shared<StereoState>(*state_);
  if (*diameter != state->MapD) {
    state->MapD = *diameter;
    name_print_job(printer, QString::fromStdString(net_page_title(*diameter)));
  }
  return [state, picture = printed_picture_](DrawingSurface& page) {
    net_page_drawer(*state, picture)(page);
  };
}

void Form1Stereo::ウルフネット印刷_Click() {
  run_print_job(QString::fromStdString(net_page_title(state_->MapD)),
                net_page_file_name(state_->MapD, export_extension(ExportFormat::pdf)),
                [this](QPrinter& printer) { return net_page_for(printer); });
}

std::shared_ptr<QPrinter> Form1Stereo::wait_for_printer(PrinterSetUp set_up, const QString& title,
                                                        const QString& job) {
  const QFuture<std::shared_ptr<QPrinter>> printer = ask_for_printer(std::move(set_up), title);
  if (!wait_for_answer(this, kPrintTitle,
                       QStringLiteral("印刷システム（CUPS）の応答を待っています…"),
                       QFuture<void>(printer))) {
    message_box_(
        QStringLiteral("印刷システム（CUPS）が応答しないため、%1を中止しました。").arg(job));
    return nullptr;
  }
  return printer.result();
}

// One print job, named by the title at the queue and in a PDF file: the dialog, then the page on
// the chosen printer. The dialog offers the calibrated queue, then the one last printed on, and
// the PDF file the page was last printed to, else one in a folder that takes it (see
// pdf_file_to_offer); a page printed on a queue makes it the one the next dialog offers first.
// The printer is made on the print system's thread, and the page is taken from the state once
// it is there, its fit to the chosen paper checked on the GUI thread. The page is then handed to
// the print system's thread, which may wait long on a print server; the user can stop waiting at
// every step. A failure is reported naming the printer or the file.
std::shared_ptr<const QPrinter> Form1Stereo::run_print_job(const QString& title,
                                                           const QString& pdf_name,
                                                           const PageForPrinter& page_for) {
  std::optional<PrinterSetUp> set_up = print_dialog_({title,
                                                      pdf_file_to_offer(pdf_name, working_folder_),
                                                      {calibrated_printer(), last_printer()}});
  if (!set_up) return nullptr;
  const std::shared_ptr<QPrinter> printer =
      wait_for_printer(std::move(*set_up), title, QStringLiteral("印刷"));
  if (!printer) return nullptr;
  std::optional<PageDrawer> page = page_for(*printer);
  if (!page) {
    // Kept back after a question about the paper: said, lest silence pass for a print.
    show_status(QStringLiteral("「%1」は印刷しませんでした。").arg(title));
    return nullptr;
  }
  const QFuture<PrintResult> job = print_page_in_turn(printer, std::move(*page));
  if (!wait_for_answer(this, kPrintTitle, QStringLiteral("ページを印刷システムに送っています…"),
                       QFuture<void>(job))) {
    message_box_(
        QStringLiteral("印刷システム（CUPS）が応答しないため、待つのをやめました。\n"
                       "ページが印刷されるかどうかは、プリンターの印刷キューで確かめてください。"));
    return nullptr;
  }
  const PrintResult result = job.result();
  if (result.outcome == PrintOutcome::printed) {
    note_printed(*printer, pdf_name);
    return printer;
  }
  if (result.outcome == PrintOutcome::not_saved) {
    message_box_(export_failure_message(result.save));
  } else {
    message_box_(failure_message(result.outcome).arg(print_target(*printer)));
  }
  return nullptr;
}

void Form1Stereo::note_printed(const QPrinter& printer, const QString& pdf_name) {
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    remember_printer(printer.printerName());
    show_status(QStringLiteral("「%1」をプリンター「%2」に送りました。")
                    .arg(printer.docName(), printer.printerName()));
  } else {
    remember_pdf_file(printer.outputFileName(), pdf_name);
    show_status(QStringLiteral("%1 に保存しました。").arg(path_as_shown(printer.outputFileName())));
  }
}

}  // namespace wulff
