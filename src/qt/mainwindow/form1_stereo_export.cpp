// The menu of the net-print button: print preview, export to PDF, SVG and PNG, the calibration
// page and the calibration read from it.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "qt/export/net_page_drawer.h"
#include "qt/export/page_export.h"
#include "qt/export/page_painting.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/printing/print_job.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

const QString kMenuTip = QStringLiteral(
    "右クリックのメニューから、印刷プレビュー（Ctrl+Shift+P）、PDF・SVG・PNG への書き出し、"
    "校正ページの印刷と、測った校正ページからの印刷の校正ができます。");

QString export_title(ExportFormat format) {
  return export_extension(format).toUpper() + QStringLiteral(" に書き出し");
}

QString export_filter(ExportFormat format) {
  return QStringLiteral("%1 (*.%2)")
      .arg(export_extension(format).toUpper(), export_extension(format));
}

}  // namespace

QString export_failure_message(const FileSave& save) {
  return QStringLiteral("%1 を書き出せませんでした（%2）。").arg(save.path, save.reason);
}

// Runs after the load, so the menu's sentence joins whatever tip the button has by then.
void Form1Stereo::wire_net_print_menu() {
  preview_dialog_ = [](QPrintPreviewDialog& dialog) { dialog.exec(); };
  save_file_dialog_ = [this](const QString& title, const QString& suggested,
                             const QString& filter) {
    return QFileDialog::getSaveFileName(this, title, suggested, filter);
  };
  resolution_dialog_ = [this](int suggested_dpi, int max_dpi) -> std::optional<int> {
    bool ok = false;
    const int dpi =
        QInputDialog::getInt(this, export_title(ExportFormat::png),
                             QStringLiteral("解像度（dpi）:"), suggested_dpi, 1, max_dpi, 1, &ok);
    return ok ? std::optional<int>(dpi) : std::nullopt;
  };

  印刷プレビュー = new QAction(QStringLiteral("印刷プレビュー…"), this);
  PDF書き出し = new QAction(QStringLiteral("PDF に書き出し…"), this);
  SVG書き出し = new QAction(QStringLiteral("SVG に書き出し…"), this);
  PNG書き出し = new QAction(QStringLiteral("PNG に書き出し…"), this);
  校正ページ印刷 = new QAction(QStringLiteral("校正ページ印刷…"), this);
  印刷の校正 = new QAction(QStringLiteral("印刷の校正…"), this);
  // The window holds the preview too, so its shortcut works while the button is hidden.
  印刷プレビュー->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  印刷プレビュー->setShortcutContext(Qt::WindowShortcut);
  addAction(印刷プレビュー);
  ウルフネット印刷->setContextMenuPolicy(Qt::ActionsContextMenu);
  ウルフネット印刷->addActions(
      {印刷プレビュー, PDF書き出し, SVG書き出し, PNG書き出し, 校正ページ印刷, 印刷の校正});
  const QString tip = ウルフネット印刷->toolTip();
  ウルフネット印刷->setToolTip(tip.isEmpty() ? kMenuTip : tip + u'\n' + kMenuTip);

  connect(印刷プレビュー, &QAction::triggered, this, &Form1Stereo::印刷プレビュー_Click);
  connect(PDF書き出し, &QAction::triggered, this, [this] { export_net_page(ExportFormat::pdf); });
  connect(SVG書き出し, &QAction::triggered, this, [this] { export_net_page(ExportFormat::svg); });
  connect(PNG書き出し, &QAction::triggered, this, [this] { export_net_page(ExportFormat::png); });
  connect(校正ページ印刷, &QAction::triggered, this, &Form1Stereo::校正ページ印刷_Click);
  connect(印刷の校正, &QAction::triggered, this, &Form1Stereo::印刷の校正_Click);
}

// The paper and margins of the printer the print dialog would open on; the dialog prints from
// there as well, and every page it draws reloads the settings as the print does. The net is
// checked against that paper first.
void Form1Stereo::印刷プレビュー_Click() {
  const std::shared_ptr<QPrinter> printer = wait_for_printer({}, QStringLiteral("印刷プレビュー"));
  if (!printer) return;
  reload_printer_settings();
  if (!net_page_goes_ahead(printer->pageLayout(), printer->logicalDpiX(), printer->logicalDpiY(),
                           QStringLiteral("このままプレビューを表示しますか？"))) {
    return;
  }
  QPrintPreviewDialog dialog(printer.get(), this);
  dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
    paint_page(*target, target->pageLayout(),
               [this](DrawingSurface& page) { print_net_page(page); });
  });
  preview_dialog_(dialog);
}

// A4, as the printed page, suggested in the Documents folder under a name with the diameter.
void Form1Stereo::export_net_page(ExportFormat format) {
  const QString suggested =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
      QStringLiteral("/ウルフネット-%1cm.%2")
          .arg(QString::fromStdString(plain_decimal_text(state_->MapD)), export_extension(format));
  QString path = save_file_dialog_(export_title(format), suggested, export_filter(format));
  if (path.isEmpty()) return;
  // A name typed without an extension gets the format's.
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + export_extension(format);
  const QPageLayout layout = export_page_layout(QPageSize::A4);
  int dpi = kDefaultPngDpi;
  if (format == ExportFormat::png) {
    const std::optional<int> chosen =
        resolution_dialog_(kDefaultPngDpi, max_page_image_dpi(layout));
    if (!chosen) return;
    dpi = *chosen;
  }
  reload_printer_settings();
  const int page_dpi = page_resolution(format, dpi);
  if (!net_page_goes_ahead(layout, page_dpi, page_dpi,
                           QStringLiteral("このまま書き出しますか？"))) {
    return;
  }
  // The settings were read for the check just now; the page is drawn with them.
  const FileSave save =
      export_page(path, format, layout, dpi, net_page_drawer(*state_, PictureStereo->background()));
  if (!save.saved) {
    message_box_(export_failure_message(save));
  }
}

}  // namespace wulff
