// The printer settings frame with its file, and the print job of the net page.

#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <utility>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/printing/net_fit.h"
#include "core/printing/page_titles.h"
#include "core/printing/printer_settings.h"
#include "qt/dialogs/answer_wait.h"
#include "qt/export/page_export.h"
#include "qt/files/suggested_files.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/pages/net_page_drawer.h"
#include "qt/printing/calibration_store.h"
#include "qt/printing/last_pdf_file.h"
#include "qt/printing/last_printer.h"
#include "qt/printing/print_job.h"
#include "qt/printing/prset_file.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

QString decimal_text(double value) { return QString::fromStdString(plain_decimal_text(value)); }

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

// Why the calibration in the folder is not used, as the user is told it; empty when it is, or
// when there is none.
QString unused_calibration_message(const CalibrationRead& read, const QDir& folder) {
  if (read.unreadable) {
    return QStringLiteral(
               "校正ファイル %1 を読み取れませんでした。\n"
               "ファイルはそのままにしてあります。\n"
               "校正し直すまで、ページは校正なしで印刷されます。")
        .arg(calibration_path(folder));
  }
  if (read.interrupted) {
    return QStringLiteral(
               "校正が途中で中断されたようです。\n"
               "設定ファイル %1 の印刷の中心が、校正ファイル %2 の校正を保存したときの"
               "中心と違います。\n"
               "ファイルはそのままにしてあります。\n"
               "プリンターを校正し直すまで、ページは校正なしで印刷されます。"
               "校正ページを印刷して、「印刷の校正」で校正してください。")
        .arg(prset_path(folder), calibration_path(folder));
  }
  return {};
}

}  // namespace

void Form1Stereo::wire_printer_settings() {
  connect(印刷設定, &QPushButton::clicked, this, &Form1Stereo::印刷設定_Click);
  connect(プリンターOK, &QPushButton::clicked, this, &Form1Stereo::プリンターOK_Click);
  connect(Limit_r_HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    state_->Limit_r = value;
    Limit_rText1->setText(decimal_text(value));
  });
  connect(pr_cnt_xHScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    state_->pr_cnt_x = value;
    pr_cnt_xText1->setText(decimal_text(value));
  });
  connect(pr_cnt_yVScroll12, &QScrollBar::valueChanged, this, [this](int value) {
    state_->pr_cnt_y = value;
    pr_cnt_yText1->setText(decimal_text(value));
  });
  connect(ウルフネット印刷, &QPushButton::clicked, this, &Form1Stereo::ウルフネット印刷_Click);
}

// Each value goes to its box as it is and to its scroll bar rounded; a scroll bar that moves
// stores its whole number in the state again.
void Form1Stereo::show_printer_settings() {
  const StereoState& s = *state_;
  Limit_rText1->setText(decimal_text(s.Limit_r));
  Limit_r_HScroll1->setValue(scroll_bar_value(s.Limit_r));
  pr_cnt_xText1->setText(decimal_text(s.pr_cnt_x));
  pr_cnt_xHScroll1->setValue(scroll_bar_value(s.pr_cnt_x));
  pr_cnt_yText1->setText(decimal_text(s.pr_cnt_y));
  pr_cnt_yVScroll12->setValue(scroll_bar_value(s.pr_cnt_y));
}

// After a failed read the state holds the defaults, and the frame shows them too, so that it
// never shows values that are not in force.
void Form1Stereo::印刷設定_Click() {
  プリンター設定->show();
  reload_printer_settings();
  show_printer_settings();
}

// The calibration in force goes on with the new centre.
void Form1Stereo::プリンターOK_Click() {
  プリンター設定->hide();
  note_settings_write(save_printer_settings(working_folder_, printer_settings_of(*state_)));
}

// The file's settings, or the defaults written in its place; a failed write only costs the
// file, the values stay in force. An unreadable file is kept first, and stays in place when it
// cannot be.
void Form1Stereo::reload_printer_settings() {
  reload_printer_calibration();
  const PrinterSettingsLoad load = load_printer_settings(*state_, working_folder_);
  if (!load.unreadable_copy) {
    reported_unreadable_settings_.clear();
    if (!load.read) note_settings_write(load.defaults_save);
    return;
  }
  report_unreadable_settings(*load.unreadable_copy);
  if (load.unreadable_copy->saved) note_settings_write(load.defaults_save);
}

// A file that holds no calibration of ours, or a calibration that goes with another centre, is left
// for its owner; the pages go uncalibrated, and the user hears of it once, until a load finds a
// calibration in force or none.
void Form1Stereo::reload_printer_calibration() {
  const CalibrationRead read = read_calibration(working_folder_);
  set_printer_correction(*state_, read.calibration);
  const QString message = unused_calibration_message(read, working_folder_);
  if (message == reported_unused_calibration_) return;
  reported_unused_calibration_ = message;
  if (!message.isEmpty()) message_box_(message);
}

// The queue the printer was calibrated on, where its correction holds; empty when there is none.
QString Form1Stereo::calibrated_printer() const {
  const std::optional<StoredCalibration> calibration =
      read_calibration(working_folder_).calibration;
  return calibration ? QString::fromStdString(calibration->printer) : QString();
}

// A write-protected folder fails the same way at every write: the load writing the defaults,
// then OK, then each net print. The user hears of it once; a write that succeeds ends it, so a
// later failure is told again.
void Form1Stereo::note_settings_write(const FileSave& save) {
  if (save.saved) {
    reported_settings_write_.clear();
  } else {
    report_failed_settings_write(save);
  }
}

void Form1Stereo::report_failed_settings_write(const FileSave& save) {
  const QString message =
      QStringLiteral(
          "設定ファイル %1 に書き込めませんでした。\n理由：%2\n"
          "設定の値はファイルに保存されないまま、このプログラムの中で使われ続けます。")
          .arg(save.path, save.reason);
  if (message == reported_settings_write_) return;
  reported_settings_write_ = message;
  message_box_(message);
}

// Once kept, the file holds the defaults and reads at the next load. A file that could not be
// kept stays unreadable at every print, and is told of once.
void Form1Stereo::report_unreadable_settings(const FileSave& copy) {
  const QString path = prset_path(working_folder_);
  const QString message =
      copy.saved ? QStringLiteral(
                       "設定ファイル %1 を読み取れませんでした。\n"
                       "元の内容は %2 に残してあります。\n"
                       "これからは既定の値を使います。")
                       .arg(path, copy.path)
                 : QStringLiteral(
                       "設定ファイル %1 を読み取れませんでした。\n"
                       "元の内容を %2 に残せなかったため、設定ファイルはそのままにしてあります。\n"
                       "理由：%3\n"
                       "既定の値がファイルに保存されないまま、このプログラムの中で使われます。")
                       .arg(path, copy.path, copy.reason);
  if (message == reported_unreadable_settings_) return;
  reported_unreadable_settings_ = message;
  message_box_(message);
}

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
