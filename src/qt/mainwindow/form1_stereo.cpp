#include "qt/mainwindow/form1_stereo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

#include "core/base/stereo_state.h"
#include "core/mainwindow/net_command.h"
#include "qt/printing/print_dialog.h"
#include "qt/render/program_fonts.h"
#include "qt/stereogram/picture_figure_view.h"
#include "qt/widgets/display_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/window_drawing_layer.h"

namespace wulff {
namespace {

QFont interface_font() {
  QFont font(program_fonts().gothic);
  font.setPointSize(9);
  return font;
}

// Long enough to read a path; the next message replaces it sooner.
constexpr int kStatusShownMs = 20000;

bool is_enter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QString program_title() { return QStringLiteral("ヤマネコまる吉のウルフネット"); }

Form1Stereo::Form1Stereo(const QString& working_folder, QWidget* parent)
    : QWidget(parent),
      state_(std::make_unique<StereoState>()),
      working_folder_(working_folder),
      dialogs_(window_dialogs(*this)) {
  setWindowTitle(program_title());
  setWindowIcon(QIcon(QStringLiteral(":/wulffnet/モフル.ico")));
  setFont(interface_font());

  build_controls();
  state_->PictureStereo = &PictureStereo->surface();
  state_->Window = &window_layer_->surface();
  wire_controls();
  Form_Load();
  wire_net_print_menu();
}

Form1Stereo::~Form1Stereo() = default;

void Form1Stereo::wire_controls() {
  connect(Timer1, &QTimer::timeout, this, &Form1Stereo::Timer1_Timer);
  connect(Command1, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
  connect(ウルフネット, &QPushButton::clicked, this, &Form1Stereo::ウルフネット_Click);
  Map径->installEventFilter(this);
  wire_net_style_spinners();
  wire_printer_settings();
  wire_calibration();
  wire_engine_controls();
  for (QLineEdit* box : {太線間隔, 細線間隔, 太線色, 細線色, 太線太さ, 細線太さ, 太線タイプ,
                         細線タイプ, Limit_rText1, pr_cnt_xText1, pr_cnt_yText1}) {
    show_values_only(box);
  }
  wire_keyboard();
  add_hints();
  name_controls();
}

void Form1Stereo::ウルフネット_Click() {
  wulff_net_command(*state_);
  ウルフネット印刷->show();
  PictureStereo->update();
  describe_picture(true);
}

// The status bar's accessible name is its message, so a screen reader hears each new one.
void Form1Stereo::show_status(const QString& text) {
  ステータスバー->showMessage(text, kStatusShownMs);
}

// Enter commits the diameter and index boxes; it is consumed so that no line break reaches the
// box after the committed number is shown.
bool Form1Stereo::eventFilter(QObject* watched, QEvent* event) {
  if (!is_enter(event)) return QWidget::eventFilter(watched, event);
  if (watched == Map径) {
    Map径_Enter();
    return true;
  }
  if (watched == h || watched == k || watched == l) {
    index_box_Enter(static_cast<QPlainTextEdit*>(watched));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1Stereo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  window_layer_->setGeometry(rect());
}

}  // namespace wulff
