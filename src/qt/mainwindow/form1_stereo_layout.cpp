// Every control of the window at its place, in twips relative to its container.

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/qt_pen.h"
#include "qt/render/twips.h"
#include "qt/widgets/caption_button.h"
#include "qt/widgets/display_box.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/spinner.h"
#include "qt/widgets/typed_paste_text_edit.h"
#include "qt/widgets/window_drawing_layer.h"

namespace wulff {
namespace {

// The buttons and labels that carry the Mincho font of the engine's row.
QFont mincho_9pt() { return qt_font("ＭＳ Ｐ明朝", 9); }

template <typename Widget>
Widget* place(Widget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twips_rect(left, top, width, height));
  return widget;
}

QPushButton* button(QWidget* parent, const QString& caption) {
  return new CaptionButton(caption, parent);
}

QLabel* label(QWidget* parent, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLineEdit* text_box(QWidget* parent, const QString& text) {
  auto* box = new DisplayBox(text, parent);
  box->setTextMargins(0, 0, 0, 0);
  return box;
}

// A box that holds more than one line, as the diameter and index boxes do. A paste goes in as
// typed keys.
QPlainTextEdit* multi_line_box(QWidget* parent) {
  auto* box = new TypedPasteTextEdit(parent);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->document()->setDocumentMargin(1);
  return box;
}

// The splash comes at the label's size for ratio 1 and for ratio 2, so it is decoded once at
// about the size shown instead of decoded large and scaled down. It is read as the PNG it is, so
// no image plugin is loaded to guess its format, and it does not go through the pixmap cache,
// which would keep a copy after the label has let it go.
QPixmap splash_picture(qreal device_pixel_ratio) {
  QImageReader reader(device_pixel_ratio > 1 ? QStringLiteral(":/wulffnet/splash@2x.png")
                                             : QStringLiteral(":/wulffnet/splash.png"),
                      "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QGroupBox* frame(QWidget* parent, const QString& caption) { return new QGroupBox(caption, parent); }

QScrollBar* scroll_bar(QWidget* parent, Qt::Orientation orientation, int maximum) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setRange(0, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

void Form1Stereo::build_controls() {
  // The window's own drawing lies behind every control.
  window_layer_ = new WindowDrawingLayer(this);

  Timer1 = new QTimer(this);

  OpeningFrame1 = place(new QFrame(this), 5040, 4440, 4800, 4700);
  OpeningFrame1->setAutoFillBackground(true);
  QPalette white = OpeningFrame1->palette();
  white.setColor(QPalette::Window, Qt::white);
  OpeningFrame1->setPalette(white);
  Image1 = place(new QLabel(OpeningFrame1), 0, 100, 4700, 4000);
  Image1->setPixmap(splash_picture(Image1->devicePixelRatioF()));
  Image1->setScaledContents(true);

  印刷設定 = place(button(this, QStringLiteral("印刷設定")), 7920, 1080, 1095, 375);
  ウルフネット設定 = place(button(this, QStringLiteral("ウルフネット設定")), 2400, 1080, 1095, 495);
  build_net_style_frame();
  ウルフネット印刷 = place(button(this, QStringLiteral("ウルフネット印刷")), 1320, 1080, 1095, 495);
  ウルフネット = place(button(this, QStringLiteral("ウルフネット表示")), 240, 1080, 1095, 495);
  build_engine_controls();
  Command1 = place(button(this, QStringLiteral("終了")), 9120, 1080, 735, 375);
  Map径 = place(multi_line_box(this), 4560, 1200, 495, 270);
  l = place(multi_line_box(this), 4440, 240, 615, 375);
  k = place(multi_line_box(this), 2880, 240, 615, 375);
  h = place(multi_line_box(this), 1320, 240, 615, 375);
  PictureStereo = place(new PictureBox(this), 480, 1680, 9255, 8295);
  // Below the picture and the hidden ↓ button, as wide as the picture; the window is a line
  // taller for it.
  ステータスバー = place(new QStatusBar(this), 480, 10095, 9255, 300);
  ステータスバー->setSizeGripEnabled(false);
  build_printer_settings_frame();

  印刷 = place(button(this, QStringLiteral("印刷")), 8280, 240, 615, 375);
  計算 = place(button(this, QStringLiteral("計算")), 7560, 240, 615, 375);
  Label1 = place(label(this, QStringLiteral("Map径(cm)")), 3600, 1200, 975, 375);
  投影方位 = place(label(this, QStringLiteral("投影方位")), 120, 240, 975, 375);
  投影方位l = place(label(this, QStringLiteral("ｌ")), 4200, 240, 255, 375);
  投影方位k = place(label(this, QStringLiteral("k")), 2640, 240, 255, 375);
  投影方位h = place(label(this, QStringLiteral("h")), 1080, 240, 255, 375);
  for (QWidget* widget : std::initializer_list<QWidget*>{印刷, 計算, Label1, 投影方位, 投影方位l,
                                                         投影方位k, 投影方位h}) {
    widget->setFont(mincho_9pt());
  }

  stack_front_to_back();
}

void Form1Stereo::build_net_style_frame() {
  QGroupBox* f = ウルフネット制御 =
      place(frame(this, QStringLiteral("ウルフネット制御")), 0, 0, 10095, 975);
  ウルフOK = place(button(f, QStringLiteral("OK")), 4800, 720, 855, 255);
  細線タイプ = place(text_box(f, QStringLiteral("実線")), 8760, 240, 975, 270);
  VScroll11 = place(new Spinner(f), 9720, 240, 255, 375);
  太線タイプ = place(text_box(f, QStringLiteral("実線")), 3720, 240, 975, 270);
  VScroll10 = place(new Spinner(f), 4680, 240, 255, 375);
  細線太さ = place(text_box(f, QStringLiteral("1")), 8040, 240, 495, 375);
  VScroll9 = place(new Spinner(f), 8520, 240, 255, 375);
  太線太さ = place(text_box(f, QStringLiteral("3")), 3120, 240, 375, 270);
  VScroll8 = place(new Spinner(f), 3480, 240, 255, 375);
  細線色 = place(text_box(f, QStringLiteral("明るい緑")), 5520, 240, 975, 270);
  VScroll7 = place(new Spinner(f), 6480, 240, 255, 375);
  太線色 = place(text_box(f, QStringLiteral("黒")), 600, 240, 855, 270);
  VScroll6 = place(new Spinner(f), 1440, 240, 255, 375);
  VScroll5 = place(new Spinner(f), 7440, 240, 255, 375);
  細線間隔 = place(text_box(f, QString()), 7080, 240, 375, 270);
  VScroll4 = place(new Spinner(f), 2520, 240, 255, 375);
  太線間隔 = place(text_box(f, QString()), 2160, 240, 375, 270);
  Label7 = place(label(f, QStringLiteral("間隔")), 1800, 240, 375, 255);
  Label6 = place(label(f, QStringLiteral("間隔")), 6720, 240, 375, 255);
  Label5 = place(label(f, QStringLiteral("太さ")), 7680, 240, 375, 255);
  Label4 = place(label(f, QStringLiteral("太さ")), 2760, 240, 375, 255);
  Label3 = place(label(f, QStringLiteral("細線")), 5040, 240, 375, 255);
  Label2 = place(label(f, QStringLiteral("太線")), 120, 240, 375, 255);
}

void Form1Stereo::build_engine_controls() {
  QGroupBox* f = 回転指定Frame =
      place(frame(this, QStringLiteral("回転指定")), 5520, 720, 2295, 615);
  // The option buttons' captions are hidden by their size; the labels beside them name them.
  自由回転Option = place(new QRadioButton(QStringLiteral("Option1"), f), 1920, 240, 255, 180);
  方位指定Option = place(new QRadioButton(QStringLiteral("Option1"), f), 840, 240, 255, 180);
  方位指定Option->setChecked(true);
  自由回転 = place(label(f, QStringLiteral("自由回転")), 1080, 240, 735, 255);
  方位指定 = place(label(f, QStringLiteral("方位指定")), 120, 240, 855, 255);

  下回転 = place(button(this, QStringLiteral("↓")), 4920, 9720, 375, 375);
  上回転 = place(button(this, QStringLiteral("↑")), 4920, 1080, 375, 375);
  右回転 = place(button(this, QStringLiteral("→")), 9720, 5400, 375, 255);
  左回転 = place(button(this, QStringLiteral("←")), 120, 5400, 375, 255);
  Command2 = place(button(this, QStringLiteral("▲")), 4800, 720, 615, 300);
  VScroll3 = place(new Spinner(this), 5160, 240, 375, 375);
  VScroll2 = place(new Spinner(this), 3600, 240, 375, 375);
  VScroll1 = place(new Spinner(this), 2040, 240, 375, 375);
}

void Form1Stereo::build_printer_settings_frame() {
  QGroupBox* f = プリンター設定 =
      place(frame(PictureStereo, QStringLiteral("プリンター設定")), 0, 1560, 3855, 2775);
  // The frame sits on the white picture; its own background keeps the drawing from showing
  // through its controls.
  f->setAutoFillBackground(true);
  pr_cnt_yText1 = place(text_box(f, QString()), 2760, 2280, 975, 270);
  pr_cnt_xText1 = place(text_box(f, QString()), 1560, 1680, 1215, 270);
  Limit_rText1 = place(text_box(f, QString()), 1680, 240, 1095, 270);
  pr_cnt_yVScroll12 = place(scroll_bar(f, Qt::Vertical, 30000), 3240, 480, 375, 1575);
  pr_cnt_xHScroll1 = place(scroll_bar(f, Qt::Horizontal, 10000), 240, 1320, 2775, 255);
  Limit_r_HScroll1 = place(scroll_bar(f, Qt::Horizontal, 32767), 240, 480, 2535, 255);
  プリンターOK = place(button(f, QStringLiteral("OK")), 1440, 2280, 855, 375);
  // In the free corner left of OK, wide enough for its caption on one line.
  印刷の校正ボタン = place(button(f, QStringLiteral("印刷の校正…")), 120, 2280, 1275, 375);
  Label11 = place(label(f, QStringLiteral("Y")), 2520, 2280, 255, 255);
  Label10 = place(label(f, QStringLiteral("X")), 960, 1680, 255, 255);
  Label9 = place(label(f, QStringLiteral("ステレオ投影図の中心")), 360, 960, 1935, 255);
  Label8 = place(label(f, QStringLiteral("プリンター定数")), 240, 240, 1335, 255);
}

// Earlier controls lie over later ones where they overlap; raising from the back to the front
// orders the siblings of every container at once.
void Form1Stereo::stack_front_to_back() {
  const std::initializer_list<QWidget*> front_to_back{
      OpeningFrame1,
      Image1,
      印刷設定,
      ウルフネット設定,
      ウルフネット制御,
      ウルフOK,
      細線タイプ,
      VScroll11,
      太線タイプ,
      VScroll10,
      細線太さ,
      VScroll9,
      太線太さ,
      VScroll8,
      細線色,
      VScroll7,
      太線色,
      VScroll6,
      VScroll5,
      細線間隔,
      VScroll4,
      太線間隔,
      Label7,
      Label6,
      Label5,
      Label4,
      Label3,
      Label2,
      ウルフネット印刷,
      ウルフネット,
      回転指定Frame,
      自由回転Option,
      方位指定Option,
      自由回転,
      方位指定,
      下回転,
      上回転,
      右回転,
      左回転,
      Command2,
      VScroll3,
      VScroll2,
      VScroll1,
      Command1,
      Map径,
      l,
      k,
      h,
      PictureStereo,
      プリンター設定,
      pr_cnt_yText1,
      pr_cnt_xText1,
      Limit_rText1,
      pr_cnt_yVScroll12,
      pr_cnt_xHScroll1,
      Limit_r_HScroll1,
      プリンターOK,
      印刷の校正ボタン,
      Label11,
      Label10,
      Label9,
      Label8,
      印刷,
      計算,
      Label1,
      投影方位,
      投影方位l,
      投影方位k,
      投影方位h,
      ステータスバー,
  };
  for (auto it = std::rbegin(front_to_back); it != std::rend(front_to_back); ++it) (*it)->raise();
  window_layer_->lower();
}

}  // namespace wulff
