#pragma once

#include <QDir>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrintPreviewDialog;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace wulff {

enum class ExportFormat;
struct FileSave;
struct StereoState;
class DrawingSurface;
class PictureBox;
class WindowDrawingLayer;

// The one window of the program. It owns the whole state and every control; the controls carry
// the names the rest of the program knows them by and are public so that tests can drive them
// the way a user does.
class Form1Stereo : public QWidget {
 public:
  // Lets the user choose the printer; true when the print is to go ahead.
  using PrintDialogStep = std::function<bool(QPrinter&)>;
  // Shows a short message to the user.
  using MessageStep = std::function<void(const QString&)>;
  // Shows the print preview of the net page.
  using PreviewStep = std::function<void(QPrintPreviewDialog&)>;
  // Lets the user choose the file an export goes to, starting from the suggested path; an empty
  // path cancels the export.
  using SaveFileStep = std::function<QString(const QString& title, const QString& suggested_path,
                                             const QString& filter)>;
  // Lets the user choose the resolution of an image export, in dpi; nothing cancels it.
  using ResolutionStep = std::function<std::optional<int>(int suggested_dpi, int max_dpi)>;

  // working_folder holds prset.dat and the start-up picture.
  explicit Form1Stereo(const QString& working_folder = QDir::currentPath(),
                       QWidget* parent = nullptr);
  ~Form1Stereo() override;

  StereoState& state() { return *state_; }
  const QDir& working_folder() const { return working_folder_; }

  void set_print_dialog(PrintDialogStep step) { print_dialog_ = std::move(step); }
  void set_message_box(MessageStep step) { message_box_ = std::move(step); }
  void set_preview_dialog(PreviewStep step) { preview_dialog_ = std::move(step); }
  void set_save_file_dialog(SaveFileStep step) { save_file_dialog_ = std::move(step); }
  void set_resolution_dialog(ResolutionStep step) { resolution_dialog_ = std::move(step); }

  // The end of the splash: stops Timer1 and lays out the main window.
  void Timer1_Timer();
  void show_main_window();

  // Reloads the printer settings and prints the net page on the given printer surface; this is
  // what ウルフネット印刷 does once the printer is open.
  void print_net_page(DrawingSurface& printer);
  // The same for the calibration page.
  void print_calibration_page(DrawingSurface& printer);

  QTimer* Timer1 = nullptr;
  QFrame* OpeningFrame1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* 印刷設定 = nullptr;
  QPushButton* ウルフネット設定 = nullptr;
  QGroupBox* ウルフネット制御 = nullptr;
  QPushButton* ウルフOK = nullptr;
  QLineEdit* 細線タイプ = nullptr;
  QScrollBar* VScroll11 = nullptr;
  QLineEdit* 太線タイプ = nullptr;
  QScrollBar* VScroll10 = nullptr;
  QLineEdit* 細線太さ = nullptr;
  QScrollBar* VScroll9 = nullptr;
  QLineEdit* 太線太さ = nullptr;
  QScrollBar* VScroll8 = nullptr;
  QLineEdit* 細線色 = nullptr;
  QScrollBar* VScroll7 = nullptr;
  QLineEdit* 太線色 = nullptr;
  QScrollBar* VScroll6 = nullptr;
  QScrollBar* VScroll5 = nullptr;
  QLineEdit* 細線間隔 = nullptr;
  QScrollBar* VScroll4 = nullptr;
  QLineEdit* 太線間隔 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ウルフネット印刷 = nullptr;
  // The context menu of ウルフネット印刷, in its order.
  QAction* 印刷プレビュー = nullptr;
  QAction* PDF書き出し = nullptr;
  QAction* SVG書き出し = nullptr;
  QAction* PNG書き出し = nullptr;
  QAction* 校正ページ印刷 = nullptr;
  QPushButton* ウルフネット = nullptr;
  QGroupBox* 回転指定Frame = nullptr;
  QRadioButton* 自由回転Option = nullptr;
  QRadioButton* 方位指定Option = nullptr;
  QLabel* 自由回転 = nullptr;
  QLabel* 方位指定 = nullptr;
  QPushButton* 下回転 = nullptr;
  QPushButton* 上回転 = nullptr;
  QPushButton* 右回転 = nullptr;
  QPushButton* 左回転 = nullptr;
  QPushButton* Command2 = nullptr;
  QScrollBar* VScroll3 = nullptr;
  QScrollBar* VScroll2 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPlainTextEdit* Map径 = nullptr;
  QPlainTextEdit* l = nullptr;
  QPlainTextEdit* k = nullptr;
  QPlainTextEdit* h = nullptr;
  PictureBox* PictureStereo = nullptr;
  QGroupBox* プリンター設定 = nullptr;
  QLineEdit* pr_cnt_yText1 = nullptr;
  QLineEdit* pr_cnt_xText1 = nullptr;
  QLineEdit* Limit_rText1 = nullptr;
  QScrollBar* pr_cnt_yVScroll12 = nullptr;
  QScrollBar* pr_cnt_xHScroll1 = nullptr;
  QScrollBar* Limit_r_HScroll1 = nullptr;
  QPushButton* プリンターOK = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* 印刷 = nullptr;
  QPushButton* 計算 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* 投影方位 = nullptr;
  QLabel* 投影方位l = nullptr;
  QLabel* 投影方位k = nullptr;
  QLabel* 投影方位h = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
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
  void wire_net_style_spinners();
  void wire_printer_settings();
  void wire_engine_controls();
  void wire_keyboard();
  void add_hints();
  void show_printer_settings_hints();

  // Start-up.
  void Form_Load();
  void load_background_picture();
  void set_fixed_single_border();
  void set_sizable_border();
  void set_outer_size(int width_twips, int height_twips);
  void apply_outer_size();
  QSize main_layout_minimum_size() const;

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
  void reload_printer_settings();

  // Printing.
  void ウルフネット印刷_Click();
  void 印刷_Click();
  void run_print_job(const std::function<void(DrawingSurface&)>& page);
  void note_settings_write(const FileSave& save);
  void report_failed_settings_write(const FileSave& save);

  // Preview, export and the calibration page.
  void wire_net_print_menu();
  void 印刷プレビュー_Click();
  void export_net_page(ExportFormat format);
  void 校正ページ印刷_Click();

  std::unique_ptr<StereoState> state_;
  QDir working_folder_;
  WindowDrawingLayer* window_layer_ = nullptr;
  PrintDialogStep print_dialog_;
  MessageStep message_box_;
  QString reported_settings_write_;  // the failed write last reported, until a write succeeds
  PreviewStep preview_dialog_;
  SaveFileStep save_file_dialog_;
  ResolutionStep resolution_dialog_;
  QSize outer_size_twips_;
  bool fixed_border_ = false;
  bool shown_once_ = false;
};

}  // namespace wulff
