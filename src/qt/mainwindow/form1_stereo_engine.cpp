// The stereogram engine's controls: the direction boxes and spinners, 計算, ウルフOK,
// ウルフネット設定, the arrow buttons, ▲, pointing on the picture and the stereogram print.

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/mainwindow/pointing.h"
#include "core/mainwindow/recalculation.h"
#include "core/mainwindow/rotation_commands.h"
#include "core/printing/page_titles.h"
#include "core/printing/stereogram_page.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/stereogram/stereogram_panel.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/spinner.h"

namespace wulff {
namespace {

void show_text(QPlainTextEdit* box, const std::string& text) {
  box->clear();
  box->setPlainText(QString::fromStdString(text));
  box->moveCursor(QTextCursor::End);
}

}  // namespace

void Form1Stereo::wire_engine_controls() {
  for (QPlainTextEdit* box : {h, k, l}) box->installEventFilter(this);
  for (QScrollBar* spinner : {VScroll1, VScroll2, VScroll3}) {
    connect(spinner, &QScrollBar::valueChanged, this,
            [this, spinner](int value) { index_spinner_Change(spinner, value); });
  }
  connect(計算, &QPushButton::clicked, this, &Form1Stereo::計算_Click);
  connect(ウルフOK, &QPushButton::clicked, this, &Form1Stereo::ウルフOK_Click);
  connect(印刷, &QPushButton::clicked, this, &Form1Stereo::印刷_Click);
  connect(ウルフネット設定, &QPushButton::clicked, ウルフネット制御, &QWidget::show);
  const std::pair<QPushButton*, Arrow> arrows[] = {{左回転, Arrow::kLeft},
                                                   {右回転, Arrow::kRight},
                                                   {下回転, Arrow::kDown},
                                                   {上回転, Arrow::kUp}};
  for (const auto& [button, arrow] : arrows) {
    connect(button, &QPushButton::clicked, this, [this, arrow] {
      if (arrow_command(*state_, arrow)) show_direction();
    });
  }
  connect(Command2, &QPushButton::clicked, this, [this] { turn_to_pointed_command(*state_); });
  connect(PictureStereo, &PictureBox::mouseDown, this, &Form1Stereo::PictureStereo_MouseDown);
}

void Form1Stereo::index_box_Enter(QPlainTextEdit* box) {
  const DirectionIndex index = box == h   ? DirectionIndex::kH
                               : box == k ? DirectionIndex::kK
                                          : DirectionIndex::kL;
  show_text(box, commit_direction_index(*state_, index, box->toPlainText().toStdString()));
}

void Form1Stereo::index_spinner_Change(QScrollBar* spinner, int value) {
  const auto [index, box] = spinner == VScroll1   ? std::pair{DirectionIndex::kH, h}
                            : spinner == VScroll2 ? std::pair{DirectionIndex::kK, k}
                                                  : std::pair{DirectionIndex::kL, l};
  show_text(box, step_direction_index(*state_, index, spinner_position(value)));
}

// The boxes h, k, l show the direction after a command changed it.
void Form1Stereo::show_direction() {
  show_text(h, plain_decimal_text(state_->ht));
  show_text(k, plain_decimal_text(state_->kt));
  show_text(l, plain_decimal_text(state_->lt));
}

// The panel tells why nothing was calculated; the window never did.
void Form1Stereo::計算_Click() {
  const bool calculated = calc_and_draw(*state_);
  show_direction();
  if (stereogram_panel_ == nullptr) return;
  stereogram_panel_->show_problem(
      calculated
          ? QString()
          : QStringLiteral("投影方位 h k l が 0 0 0 では方向がありません。計算しませんでした。"));
}

void Form1Stereo::ウルフOK_Click() { wulff_ok_command(*state_); }

void Form1Stereo::PictureStereo_MouseDown(double x_twips, double y_twips) {
  if (state_->picture_view != nullptr) {
    pick_on_picture(x_twips, y_twips);
    return;
  }
  const PointingMode mode =
      方位指定Option->isChecked() ? PointingMode::k方位指定 : PointingMode::k自由回転;
  picture_mouse_down(*state_, mode, x_twips, y_twips);
}

// The stereogram print: the page of the last calculation, without reloading the settings.
void Form1Stereo::印刷_Click() { print(read_page_request(PageKind::stereogram)); }

}  // namespace wulff
