#pragma once

#include <QByteArray>
#include <QDir>
#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/crystal/pole_label.h"
#include "core/mainwindow/picture_pick.h"
#include "qt/mainwindow/form1_stereo_controls.h"
#include "qt/mainwindow/form1_stereo_dialogs.h"
#include "qt/mainwindow/form1_stereo_style_spinners.h"
#include "qt/pages/page_fit.h"
#include "qt/pages/page_request.h"

class QKeyEvent;
class QPageLayout;
class QPlainTextEdit;
class QPrinter;
class QScrollBar;
class QThreadPool;

namespace wulff {

enum class ExportFormat;
struct Calibration;
struct CalibrationRead;
struct PrinterSetup;
struct PrintedCalibrationPage;
struct FileSave;
struct StereoState;
class CalibrationDialog;
class ResolutionDialog;
class NetOnlyDialog;
class PagePreviewDialog;
class PictureFigureView;
class StereogramPanel;
class DrawingSurface;
class WindowDrawingLayer;

// The window's title, which its message boxes carry as well.
QString program_title();

// The message of a page file that could not be written: an export, or a print to a PDF file.
QString export_failure_message(const FileSave& save);

// The fit check's sentences: a shrinking printer's misfit, 「このプリンターはページを 96.0 % に
// 縮めるため、直径 20 cm のネットは用紙に入りません。19.0 cm までなら入ります。」, and each other
// way the net does not fit.
QString shrinking_printer_message(const ShrinkingPrinter& misfit);
QString fit_problem_message(const FitProblem& problem);

// The one window of the program. It owns the whole state and every control; the controls,
// inherited from Form1StereoControls, carry the names the rest of the program knows them by and
// are public so that tests can drive them the way a user does.
class Form1Stereo : public QWidget, public Form1StereoControls {
 public:
  using PrintDialogStep = decltype(Form1StereoDialogs::print);
  using MessageStep = decltype(Form1StereoDialogs::message);
  using QuestionStep = decltype(Form1StereoDialogs::question);
  using PreviewStep = decltype(Form1StereoDialogs::preview);
  using SaveFileStep = decltype(Form1StereoDialogs::save_file);
  using ResolutionDialogStep = decltype(Form1StereoDialogs::resolution);
  using NetOnlyDialogStep = decltype(Form1StereoDialogs::net_only);
  using CalibrationDialogStep = decltype(Form1StereoDialogs::calibration);
  using FitChoiceStep = decltype(Form1StereoDialogs::fit_choice);
  // The pages a command prints from the window's state.
  enum class PageKind { net, calibration, stereogram };

  // working_folder holds prset.dat and the start-up picture.
  explicit Form1Stereo(const QString& working_folder = QDir::currentPath(),
                       QWidget* parent = nullptr);
  ~Form1Stereo() override;

  StereoState& state() { return *state_; }
  const QDir& working_folder() const { return working_folder_; }

  void set_print_dialog(PrintDialogStep step) { dialogs_.print = std::move(step); }
  void set_message_box(MessageStep step) { dialogs_.message = std::move(step); }
  void set_question_box(QuestionStep step) { dialogs_.question = std::move(step); }
  void set_preview_dialog(PreviewStep step) { dialogs_.preview = std::move(step); }
  void set_save_file_dialog(SaveFileStep step) { dialogs_.save_file = std::move(step); }
  void set_resolution_dialog(ResolutionDialogStep step) { dialogs_.resolution = std::move(step); }
  void set_net_only_dialog(NetOnlyDialogStep step) { dialogs_.net_only = std::move(step); }
  void set_calibration_dialog(CalibrationDialogStep step) {
    dialogs_.calibration = std::move(step);
  }
  void set_fit_choice_box(FitChoiceStep step) { dialogs_.fit_choice = std::move(step); }

  // The end of the splash: stops Timer1 and lays out the main window.
  void Timer1_Timer();
  void show_main_window();

  // The page of the kind as a command takes it: the printer's files read once, the page made
  // from the state with them. The window takes what was read once the user goes ahead with the
  // page; a command prints, previews or exports the request and reads nothing more.
  PageRequest read_page_request(PageKind kind);

  // Prints the page through the print dialog: on the chosen queue on the print system's thread,
  // or into a PDF file as an export. The paper check, when given, may keep the page back once the
  // printer is known. Returns the printer when the page was printed, null otherwise.
  using PaperCheck = std::function<bool(const QPrinter&)>;
  std::shared_ptr<const QPrinter> print(const PageRequest& request, const PaperCheck& check = {});
  // Shows the page on the paper of the printer the print dialog would first offer; its 印刷 prints
  // it.
  void preview(const PageRequest& request);
  // Exports the page into a file the user chooses, under the page's own name.
  void export_page(const PageRequest& request, ExportFormat format);

  // 「ステレオ投影図」, once opened; null before.
  StereogramPanel* stereogram_panel() const;

  // Says briefly in the status bar under the picture what has just been done (a page printed or
  // saved, the calibration saved), where a screen reader hears it; the next message replaces it,
  // and it goes after a while.
  void show_status(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Layout.
  void build_controls();
  void build_net_style_frame();
  void build_engine_controls();
  void build_printer_settings_frame();
  void stack_front_to_back();

  // Wiring.
  void wire_controls();
  // The eight net-style spinners in the order start-up sets them: the thick line's interval,
  // colour, width and type, then the thin line's.
  std::array<NetStyleSpinner, 8> net_style_spinners() const;
  void wire_net_style_spinners();
  void wire_printer_settings();
  void wire_calibration();
  void wire_engine_controls();
  void wire_keyboard();
  void add_hints();
  void name_controls();
  // Tells screen readers what the picture shows now.
  void describe_picture(bool net_drawn);
  void show_printer_settings_hints();

  // Start-up.
  void Form_Load();
  void load_background_picture();
  void set_fixed_single_border();
  void set_sizable_border();
  void set_outer_size(int width_twips, int height_twips);
  void apply_outer_size();
  QSize main_layout_minimum_size() const;
  void tell_if_no_japanese_font();

  // Input boxes.
  void Map径_Enter();
  void show_diameter_in_effect();
  void index_box_Enter(QPlainTextEdit* box);
  void index_spinner_Change(QScrollBar* spinner, int value);
  void show_direction();

  // Commands.
  void ウルフネット_Click();
  void ウルフOK_Click();
  void 計算_Click();
  void PictureStereo_MouseDown(double x_twips, double y_twips);

  // Printer settings.
  void 印刷設定_Click();
  void プリンターOK_Click();
  void show_printer_settings();
  // Puts the settings and calibration a command read into the state, replaces an unread
  // prset.dat with the defaults and tells the user what there is to tell of the files, once.
  void take_printer_setup(const PrinterSetup& setup);
  void report_unused_calibration(const CalibrationRead& read);

  // Printing.
  void ウルフネット印刷_Click();
  void 印刷_Click();
  // The printer set up on the print system's thread, once it is; null when the user gave up
  // waiting for the print server, told as the end of the job (印刷, 印刷プレビュー).
  std::shared_ptr<QPrinter> wait_for_printer(PrinterSetUp set_up, const QString& title,
                                             const QString& job);
  // The request as it goes to a printer of this layout and resolution after the fit check: as it
  // is, at the largest diameter that fits, or none when the user keeps it back.
  std::optional<PageRequest> fitted_for_print(const PageRequest& request, const QPageLayout& layout,
                                              int dpi_x, int dpi_y);
  bool sent_to_queue(const std::shared_ptr<QPrinter>& printer, const PageRequest& request);
  bool saved_as_pdf(const QPrinter& printer, const PageRequest& request);
  // A page printed on a queue or into a file is told in the status bar, and the queue or the file
  // (for the page whose own file name is pdf_name) is kept for the next print dialog.
  void note_printed(const QPrinter& printer, const QString& pdf_name);
  void note_settings_write(const FileSave& save);
  void report_failed_settings_write(const FileSave& save);
  void report_unreadable_settings(const FileSave& copy);

  // The fit check: whether a page goes ahead when its net runs off the paper or into what the
  // page puts beside it.
  bool goes_ahead(const PageFit& fit, const QString& question);

  // Preview and export.
  void wire_net_print_menu();
  void export_net_only();
  // The file an export goes to, chosen in the save dialog from the suggested path; a name typed
  // without an extension gets the format's. None when the user cancels, or when the chosen folder
  // cannot take a new file, which is told at once, before any further question.
  std::optional<QString> ask_export_path(const QString& title, const QString& suggested,
                                         const QString& filter, ExportFormat format);
  // The dpi of a PNG export of the layout, asked in the resolution dialog; none when cancelled.
  std::optional<int> ask_png_dpi(const QPageLayout& layout);
  // Draws the page into the file at path on the export thread, after the resolution of a PNG and
  // the fit check, and tells how it went.
  void save_export(const PageRequest& request, ExportFormat format, const QString& path,
                   const QString& wait_title);
  // Waits for the page drawn and saved at path on the export thread; a cancelled wait drops the
  // page and writes nothing. The save, or none when cancelled.
  std::optional<FileSave> wait_for_export(const QString& path, const QString& wait_title,
                                          QFuture<FileSave> saved);
  void finish_export(const QString& path, const QString& wait_title, QFuture<FileSave> saved);

  // The stereogram panel and the poles picked on its picture.
  void open_stereogram_panel();
  void build_stereogram_panel();
  void wire_stereogram_panel();
  void choose_crystal(int index);
  void take_typed_cell();
  void redraw_stereogram_if_calculated();
  LabelIndices panel_label_indices() const;
  void stereogram_drawn();
  void describe_stereogram();
  void pick_on_picture(double x_twips, double y_twips);
  void pick_typed_pole();
  void take_pick(const PicturePick& pick);
  void show_pick();
  // Forgets the picks and removes the mark; false when nothing was picked.
  bool clear_pick();
  void forget_picks();
  void bring_pick_to_centre();
  void name_pole_under_pointer(double x_twips, double y_twips);

  // The calibration page and the calibration read from it.
  void 校正ページ印刷_Click();
  void 印刷の校正_Click();
  bool save_printer_calibration(const Calibration& calibration, const QString& printer);

  std::unique_ptr<StereoState> state_;
  QDir working_folder_;
  QImage printed_picture_;  // the start-up picture for paper, once the window shows it
  WindowDrawingLayer* window_layer_ = nullptr;
  Form1StereoDialogs dialogs_;
  // The queue of the calibration the last command read, which its print dialog offers first.
  QString calibrated_queue_;
  QString reported_settings_write_;       // the failed write last reported, until a write succeeds
  QString reported_unreadable_settings_;  // until a load finds no unreadable file
  // The calibration that was not used, as last told, until a load finds one in force or none.
  QString reported_unused_calibration_;
  // Where exports are drawn. A cancelled export's page is still being drawn there, and the window
  // waits for it as it goes, before Qt does.
  std::unique_ptr<QThreadPool> export_thread_;
  StereogramPanel* stereogram_panel_ = nullptr;
  std::unique_ptr<PictureFigureView> picture_figure_;
  std::optional<PicturePick> pick_;           // the pole or point picked last
  std::optional<PicturePick> previous_pick_;  // the one picked before it
  QSize outer_size_twips_;
  bool fixed_border_ = false;
  bool shown_once_ = false;
};

}  // namespace wulff
