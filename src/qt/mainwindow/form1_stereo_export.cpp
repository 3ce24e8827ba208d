// The menu of the net-print button: print preview, export to PDF, SVG and PNG, the net alone,
// the calibration page and the calibration read from it.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QThreadPool>

#include "core/base/stereo_state.h"
#include "core/printing/page_values.h"
#include "qt/dialogs/answer_wait.h"
#include "qt/dialogs/net_only_dialog.h"
#include "qt/dialogs/page_preview_dialog.h"
#include "qt/dialogs/resolution_dialog.h"
#include "qt/export/net_only_choices.h"
#include "qt/export/page_export.h"
#include "qt/files/new_file_refusal.h"
#include "qt/files/save_failure_japanese.h"
#include "qt/files/suggested_files.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/pages/page_painting.h"
#include "qt/pages/page_sheet.h"
#include "qt/printing/last_printer.h"
#include "qt/printing/print_job.h"

namespace wulff {
namespace {

const QString kMenuTip = QStringLiteral(
    "右クリックのメニューから、印刷プレビュー（Ctrl+Shift+P）、PDF・SVG・PNG への書き出し、"
    "実寸のネットだけの書き出し、校正ページの印刷、結晶のステレオ投影図（Ctrl+T）と、"
    "測った校正ページからの印刷の校正ができます。");
const QString kNetOnlyTitle = QStringLiteral("ネットのみ書き出し");

QString export_title(ExportFormat format) {
  return export_extension(format).toUpper() + QStringLiteral(" に書き出し");
}

QString export_filter(ExportFormat format) {
  return QStringLiteral("%1 (*.%2)")
      .arg(export_extension(format).toUpper(), export_extension(format));
}

}  // namespace

QString export_failure_message(const FileSave& save) {
  return QStringLiteral("%1 を書き出せませんでした（%2）。")
      .arg(save.path, japanese_save_failure(save.failure));
}

// Runs after the load, so the menu's sentence joins whatever tip the button has by then.
void Form1Stereo::wire_net_print_menu() {
  export_thread_ = std::make_unique<QThreadPool>();
  export_thread_->setMaxThreadCount(1);

  印刷プレビュー = new QAction(QStringLiteral("印刷プレビュー…"), this);
  PDF書き出し = new QAction(QStringLiteral("PDF に書き出し…"), this);
  SVG書き出し = new QAction(QStringLiteral("SVG に書き出し…"), this);
  PNG書き出し = new QAction(QStringLiteral("PNG に書き出し…"), this);
  ネットのみ書き出し = new QAction(kNetOnlyTitle + u'…', this);
  校正ページ印刷 = new QAction(QStringLiteral("校正ページ印刷…"), this);
  ステレオ投影図 = new QAction(QStringLiteral("ステレオ投影図…"), this);
  印刷の校正 = new QAction(QStringLiteral("印刷の校正…"), this);
  // The window holds the preview and the panel too, so that their shortcuts work while the button
  // is hidden.
  印刷プレビュー->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  ステレオ投影図->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  for (QAction* action : {印刷プレビュー, ステレオ投影図}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  ウルフネット印刷->setContextMenuPolicy(Qt::ActionsContextMenu);
  ウルフネット印刷->addActions({印刷プレビュー, PDF書き出し, SVG書き出し, PNG書き出し,
                                ネットのみ書き出し, 校正ページ印刷, ステレオ投影図, 印刷の校正});
  const QString tip = ウルフネット印刷->toolTip();
  ウルフネット印刷->setToolTip(tip.isEmpty() ? kMenuTip : tip + u'\n' + kMenuTip);

  connect(印刷プレビュー, &QAction::triggered, this,
          [this] { preview(read_page_request(PageKind::net)); });
  for (const auto& [action, format] :
       {std::pair{PDF書き出し, ExportFormat::pdf}, std::pair{SVG書き出し, ExportFormat::svg},
        std::pair{PNG書き出し, ExportFormat::png}}) {
    connect(action, &QAction::triggered, this,
            [this, format] { export_page(read_page_request(PageKind::net), format); });
  }
  connect(ネットのみ書き出し, &QAction::triggered, this, &Form1Stereo::export_net_only);
  connect(校正ページ印刷, &QAction::triggered, this, &Form1Stereo::校正ページ印刷_Click);
  connect(印刷の校正, &QAction::triggered, this, &Form1Stereo::印刷の校正_Click);
  connect(ステレオ投影図, &QAction::triggered, this, &Form1Stereo::open_stereogram_panel);
}

// On the paper and margins of the printer the print dialog would first offer, with the page's
// fit to it checked first. The preview's pages are drawn from the request alone. Its 印刷 prints
// the page as the print button does, through the print dialog.
void Form1Stereo::preview(const PageRequest& request) {
  const std::shared_ptr<QPrinter> printer =
      wait_for_printer(on_preferred_queue({calibrated_queue_, last_printer()}), request.title,
                       QStringLiteral("印刷プレビュー"));
  if (!printer) return;
  if (request.on_going_ahead) request.on_going_ahead();
  if (!goes_ahead(request_fit(request, printer->pageLayout(), printer->logicalDpiX(),
                              printer->logicalDpiY()),
                  QStringLiteral("このままプレビューを表示しますか？"))) {
    return;
  }
  PagePreviewDialog dialog(printer.get(), this);
  connect(dialog.preview, &QPrintPreviewWidget::paintRequested, this, [&request](QPrinter* target) {
    paint_page(*target, target->pageLayout(), request.draw);
  });
  dialogs_.preview(dialog);
  if (dialog.print_chosen()) print(request);
}

// On A4, as the printed page, unless the page has a sheet of its own; suggested under the page's
// own name (see suggested_path).
void Form1Stereo::export_page(const PageRequest& request, ExportFormat format) {
  const std::optional<QString> path =
      ask_export_path(export_title(format),
                      suggested_path(request.file_name(export_extension(format)), working_folder_),
                      export_filter(format), format);
  if (path) save_export(request, format, *path, export_title(format));
}

// The page is drawn and saved on the export thread, while the window keeps painting and takes
// no input; a cancelled export drops the page and writes nothing.
void Form1Stereo::save_export(const PageRequest& request, ExportFormat format, const QString& path,
                              const QString& wait_title) {
  const QPageLayout layout = request.sheet.value_or(export_page_layout(QPageSize::A4));
  int dpi = kDefaultPngDpi;
  if (format == ExportFormat::png) {
    const std::optional<int> asked = ask_png_dpi(layout);
    if (!asked) return;
    dpi = *asked;
  }
  if (request.on_going_ahead) request.on_going_ahead();
  const int page_dpi = page_resolution(format, dpi);
  if (!goes_ahead(request_fit(request, layout, page_dpi, page_dpi),
                  QStringLiteral("このまま書き出しますか？"))) {
    return;
  }
  finish_export(
      path, wait_title,
      export_page_on(*export_thread_, path, format, layout, dpi, request.draw, request.title));
}

// The net alone in true centimetres, in the format the file's extension names; SVG, the figure
// a report takes, when it names none. It needs no printer settings: the figure is true to size
// by construction. The folder and the legend are offered as the user last chose them.
void Form1Stereo::export_net_only() {
  const QString filters =
      QStringList{export_filter(ExportFormat::svg), export_filter(ExportFormat::pdf),
                  export_filter(ExportFormat::png)}
          .join(QStringLiteral(";;"));
  const NetOnlyChoices last = last_net_only_choices();
  const std::optional<QString> path = ask_export_path(
      kNetOnlyTitle,
      suggested_path(net_page_file_name(state_->MapD, export_extension(ExportFormat::svg)),
                     working_folder_, last.folder),
      filters, ExportFormat::svg);
  if (!path) return;
  const std::optional<ExportFormat> format = export_format_of(*path);
  if (!format) {
    dialogs_.message(QStringLiteral("%1 は書き出せません。名前の末尾を .pdf、.svg、.png の"
                                    "どれかにしてください。")
                         .arg(QFileInfo(*path).fileName()));
    return;
  }
  NetOnlyDialog options(this);
  options.legend_box->setChecked(last.legend);
  dialogs_.net_only(options);
  if (options.result() != QDialog::Accepted) return;
  const bool legend = options.legend_box->isChecked();
  remember_net_only_choices({.folder = QFileInfo(*path).absolutePath(), .legend = legend});
  save_export(net_only_request(page_values_of(*state_), legend), *format, *path, kNetOnlyTitle);
}

std::optional<QString> Form1Stereo::ask_export_path(const QString& title, const QString& suggested,
                                                    const QString& filter, ExportFormat format) {
  QString path = dialogs_.save_file(title, suggested, filter);
  if (path.isEmpty()) return std::nullopt;
  if (QFileInfo(path).suffix().isEmpty()) path += u'.' + export_extension(format);
  const QString folder = QFileInfo(path).absolutePath();
  if (const std::optional<int> refusal = new_file_refusal(folder)) {
    dialogs_.message(QStringLiteral("フォルダー %1 にはファイルを書き込めません（%2）。\n"
                                    "別のフォルダーを選んでください。")
                         .arg(folder, japanese_system_error(*refusal)));
    return std::nullopt;
  }
  return path;
}

std::optional<int> Form1Stereo::ask_png_dpi(const QPageLayout& layout) {
  ResolutionDialog dialog(layout, kDefaultPngDpi, this);
  dialogs_.resolution(dialog);
  if (dialog.result() != QDialog::Accepted) return std::nullopt;
  return dialog.dpi();
}

std::optional<FileSave> Form1Stereo::wait_for_export(const QString& path, const QString& wait_title,
                                                     QFuture<FileSave> saved) {
  if (!wait_for_answer(this, wait_title,
                       QStringLiteral("%1 を書き出しています…").arg(QFileInfo(path).fileName()),
                       QFuture<void>(saved))) {
    saved.cancel();
    return std::nullopt;
  }
  return saved.result();
}

void Form1Stereo::finish_export(const QString& path, const QString& wait_title,
                                QFuture<FileSave> saved) {
  const std::optional<FileSave> save = wait_for_export(path, wait_title, std::move(saved));
  if (!save) return;
  if (save->saved) {
    show_status(QStringLiteral("%1 に書き出しました。").arg(path_as_shown(save->path)));
  } else {
    dialogs_.message(export_failure_message(*save));
  }
}

}  // namespace wulff
