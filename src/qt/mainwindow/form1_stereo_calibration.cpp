// The printer's calibration: the calibration page, printed with a record of how it was drawn, and
// the dialog that reads the measured page into the print centre and the correction.

#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

#include "core/base/stereo_state.h"
#include "core/printing/calibration_page.h"
#include "core/printing/page_titles.h"
#include "core/printing/printer_settings.h"
#include "qt/export/page_export.h"
#include "qt/mainwindow/calibration_dialog.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/calibration_page_record.h"
#include "qt/printing/calibration_store.h"

namespace wulff {

void Form1Stereo::wire_calibration() {
  calibration_dialog_ = [](CalibrationDialog& dialog) { dialog.exec(); };
  connect(印刷の校正ボタン, &QPushButton::clicked, this, &Form1Stereo::印刷の校正_Click);
}

PageDrawer Form1Stereo::calibration_page_for_print() {
  reload_printer_settings();
  return page_of_current_state(draw_calibration_page);
}

// The record is of the settings the page was drawn with, which the window may change while the
// job runs.
void Form1Stereo::校正ページ印刷_Click() {
  PrinterSettings settings{};
  std::optional<PageScale> correction;
  const QString title = QString::fromStdString(calibration_page_title());
  const std::shared_ptr<const QPrinter> printer =
      run_print_job(title, title + QStringLiteral(".pdf"), [&] {
        PageDrawer page = calibration_page_for_print();
        settings = printer_settings_of(*state_);
        correction = state_->printer_correction;
        return page;
      });
  if (!printer) return;
  const QString queue =
      printer->outputFormat() == QPrinter::NativeFormat ? printer->printerName() : QString();
  remember_calibration_page(
      printed_calibration_page(queue, printer->pageLayout(), settings, correction));
}

// The files are read first, as a print does, so that the page read without a record is the one
// --export draws from them and the calibration keeps the saved Limit_r.
void Form1Stereo::印刷の校正_Click() {
  reload_printer_settings();
  const std::optional<PrintedCalibrationPage> recorded = last_calibration_page();
  const PrintedCalibrationPage page =
      recorded ? *recorded
               : printed_calibration_page({}, export_page_layout(QPageSize::A4),
                                          printer_settings_of(*state_), state_->printer_correction);
  CalibrationDialog dialog(
      page, recorded.has_value(),
      [this, printer = QString::fromStdString(page.printer)](const Calibration& calibration) {
        return save_printer_calibration(calibration, printer);
      },
      this);
  dialog.place_beside(*this);
  calibration_dialog_(dialog);
}

// The state takes the calibration only once both files hold it, so that a failed save leaves the
// printing as it was.
bool Form1Stereo::save_printer_calibration(const Calibration& calibration, const QString& printer) {
  PrinterSettings settings = printer_settings_of(*state_);
  settings.pr_cnt_x = calibration.x.centre_twips;
  settings.pr_cnt_y = calibration.y.centre_twips;
  const StoredCalibration stored{{calibration.x.scale, calibration.y.scale}, printer.toStdString()};
  const FileSave save = save_calibration(working_folder_, settings, stored);
  if (!save.saved) {
    message_box_(
        QStringLiteral("校正を保存できませんでした：%1 に書き込めませんでした。\n理由：%2\n"
                       "印刷の中心と倍率はこれまでのままです。")
            .arg(save.path, save.reason));
    return false;
  }
  note_settings_write(save);
  set_printer_settings(*state_, settings);
  set_printer_correction(*state_, stored);
  show_printer_settings();
  show_status(QStringLiteral("校正を保存しました。"));
  return true;
}

}  // namespace wulff
