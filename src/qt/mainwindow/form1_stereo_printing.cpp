// The printer settings frame with its file, and the print job of the net page.

#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/printing/net_page.h"
#include "core/printing/printer_settings.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_queue.h"
#include "qt/printing/prset_file.h"
#include "qt/render/qt_picture.h"
#include "qt/render/qt_printer_surface.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

QString decimal_text(double value) { return QString::fromStdString(plain_decimal_text(value)); }

// Each message names the print target first (%1).
const QString kTargetNotOpened = QStringLiteral("%1を開けませんでした。印刷を中止します。");
const QString kPageNotFinished = QStringLiteral("%1への印刷を最後まで行えませんでした。");
const QString kPrinterMissing = QStringLiteral("%1が見つかりません。印刷を中止します。");
const QString kPrinterLost =
    QStringLiteral("%1が印刷中に見つからなくなりました。ページは印刷されていません。");
const QString kPrinterRejecting =
    QStringLiteral("%1は印刷を受け付けていません。印刷を中止します。");

// The output file or the printer, as the messages name it.
QString print_target(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return QStringLiteral("出力ファイル「%1」").arg(printer.outputFileName());
  }
  // A print dialog whose queue vanished while it was open leaves no name.
  if (printer.printerName().isEmpty()) return QStringLiteral("プリンター");
  return QStringLiteral("プリンター「%1」").arg(printer.printerName());
}

// A queue can vanish (removed, or its server stopped) or be told to reject jobs while the dialog
// is open or while the page is sent; a PDF file has no queue.
PrintQueueState queue_state(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? PrintQueueState::ready
                                                       : print_queue_state(printer.printerName());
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

void Form1Stereo::プリンターOK_Click() {
  プリンター設定->hide();
  note_settings_write(write_prset(working_folder_, printer_settings_of(*state_)));
}

// The file's settings, or the defaults written in its place; a failed write only costs the
// file, the values stay in force.
void Form1Stereo::reload_printer_settings() {
  const PrinterSettingsLoad load = load_printer_settings(*state_, working_folder_);
  if (!load.read) note_settings_write(load.defaults_save);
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

void Form1Stereo::print_net_page(DrawingSurface& printer) {
  reload_printer_settings();
  const QImage& background = PictureStereo->background();
  const std::optional<QtPicture> start_up =
      background.isNull() ? std::nullopt : std::optional<QtPicture>(background);
  state_->Printer = &printer;
  draw_net_page(*state_, start_up ? &*start_up : nullptr);
  detach_printer(printer);
}

void Form1Stereo::ウルフネット印刷_Click() {
  run_print_job([this](DrawingSurface& printer) { print_net_page(printer); });
}

// One print job: the dialog, then the page on the chosen printer. Without any printer the
// dialog offers a PDF file in the working folder. Whatever happens, the screen is the drawing
// target afterwards, no printer is left in the state, and a failure is reported naming the
// printer or the file.
void Form1Stereo::run_print_job(const std::function<void(DrawingSurface&)>& print_page) {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(working_folder_.filePath(QStringLiteral("ウルフネット.pdf")));
  }
  if (!print_dialog_(printer)) return;

  const QString target = print_target(printer);
  switch (queue_state(printer)) {
    case PrintQueueState::ready:
      break;
    case PrintQueueState::missing:
      message_box_(kPrinterMissing.arg(target));
      return;
    case PrintQueueState::rejecting:
      message_box_(kPrinterRejecting.arg(target));
      return;
  }
  QtPrinterSurface surface(printer);
  if (!surface.ok()) {
    message_box_(kTargetNotOpened.arg(target));
  } else {
    print_page(surface);
    if (!surface.ok()) {
      message_box_(kPageNotFinished.arg(target));
    } else if (queue_state(printer) != PrintQueueState::ready) {
      message_box_(kPrinterLost.arg(target));
    }
  }
  detach_printer(surface);
}

// The printer surface lives only as long as its job: nothing may point at it afterwards, and
// the screen is the drawing target again.
void Form1Stereo::detach_printer(const DrawingSurface& printer) {
  state_->Printer = nullptr;
  if (state_->OutObj == &printer) state_->OutObj = nullptr;
  state_->OutDev = OutDevice::ds;
}

}  // namespace wulff
