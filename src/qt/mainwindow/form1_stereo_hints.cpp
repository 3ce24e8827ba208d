// The tooltips: what each control sets, in which unit and range, and when a change takes effect.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "core/wulffnet/palette.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

// When a style change takes effect: where the setting is used, from its next drawing.
const QString kNextNet =
    QStringLiteral("画面には次の「ウルフネット表示」から、紙には次の印刷から使われます。");
const QString kNextScreenNet = QStringLiteral("次の「ウルフネット表示」から使われます。");
const QString kNextPrint = QStringLiteral("次の印刷から使われます。");
const QString kSpinner = QStringLiteral("▲▼ または ↑↓ キーで 1 ずつ変わります。");

QString thick_or_thin(bool thick) {
  return thick ? QStringLiteral("太線") : QStringLiteral("細線");
}

QString interval_hint(bool thick) {
  const QString range = thick ? QStringLiteral("細線の間隔より大きく保たれます")
                              : QStringLiteral("1 以上、太線の間隔より小さく保たれます");
  return QStringLiteral("%1の間隔（度）。%2。\n%3\n%4")
      .arg(thick_or_thin(thick), range, kSpinner, kNextNet);
}

// The names joined by "、", eight to a line.
template <typename Names, typename NameOf>
QString name_list(const Names& names, NameOf name_of) {
  QString list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i % 8 == 0 ? QStringLiteral("、\n") : QStringLiteral("、");
    const std::string_view name = name_of(names[i]);
    list += QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return list;
}

QString colour_hint(bool thick) {
  const QString colours = name_list(kPalette, [](const PaletteColor& c) { return c.name; });
  return QStringLiteral("%1の色。%2 色から選びます：\n%3。\n%4\n%5")
      .arg(thick_or_thin(thick))
      .arg(kPalette.size())
      .arg(colours, kSpinner, kNextNet);
}

QString width_hint(bool thick) {
  const QString range = thick ? QStringLiteral("細線より太く保たれます")
                              : QStringLiteral("1 以上、太線より細く保たれます");
  return QStringLiteral(
             "%1の太さ：印刷する線の幅（1 = 1/300 インチ）。%2。\n"
             "画面では太さによらず 1 ピクセルで描きます。\n%3\n%4")
      .arg(thick_or_thin(thick), range, kSpinner, kNextPrint);
}

QString line_type_hint(bool thick) {
  const QString types = name_list(kLineTypeNames, [](std::string_view name) { return name; });
  return QStringLiteral("%1の線種（画面だけ）：%2。\n印刷では常に実線です。\n%3\n%4")
      .arg(thick_or_thin(thick), types, kSpinner, kNextScreenNet);
}

// A printer setting in twips with its length on paper.
QString twips_and_millimetres(double twips) {
  return QStringLiteral("%1 twips（%2 mm）")
      .arg(QString::fromStdString(plain_decimal_text(twips)))
      .arg(twips / kTwipsPerMillimetre, 0, 'f', 1);
}

void set_hint(const QString& hint, std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->setToolTip(hint);
}

}  // namespace

void Form1Stereo::add_hints() {
  set_hint(interval_hint(true), {太線間隔, VScroll4, Label7});
  set_hint(interval_hint(false), {細線間隔, VScroll5, Label6});
  set_hint(colour_hint(true), {太線色, VScroll6});
  set_hint(colour_hint(false), {細線色, VScroll7});
  set_hint(width_hint(true), {太線太さ, VScroll8, Label4});
  set_hint(width_hint(false), {細線太さ, VScroll9, Label5});
  set_hint(line_type_hint(true), {太線タイプ, VScroll10});
  set_hint(line_type_hint(false), {細線タイプ, VScroll11});
  set_hint(QStringLiteral("太線：間隔ごとに引く太い線。右に色、間隔、太さ、線種が並びます。"),
           {Label2});
  set_hint(QStringLiteral("細線：太線の間に引く細い線。右に色、間隔、太さ、線種が並びます。"),
           {Label3});
  set_hint(QStringLiteral("ネットの線の設定：太線と細線の色、間隔、太さ、線種。\n") + kNextNet,
           {ウルフネット制御});

  set_hint(QStringLiteral("いまの設定でウルフネットを画面に描きます。"), {ウルフネット});
  set_hint(QStringLiteral("ウルフネットを印刷します（Ctrl+P）。直径は Map径、印刷の位置は"
                          "「印刷設定」で保存した値です。"),
           {ウルフネット印刷});
  set_hint(QStringLiteral("ネットの直径（cm）、1 から 20 まで。全角の数字も読みます。\n"
                          "印刷では、プリンターを校正する前は 1 cm を 570 twips で描きます"
                          "（20 cm のネットは約 201.1 mm）。「印刷の校正…」で校正した後は、"
                          "そのプリンターで本当の cm になります。\n"
                          "Enter で確定し、次の描画と印刷から使われます。"),
           {Map径, Label1});
  set_hint(QStringLiteral("印刷の位置と、円を直線で描く半径の設定を開きます（prset.dat "
                          "から読み込みます）。"),
           {印刷設定});
  set_hint(QStringLiteral("プログラムを終了します（Ctrl+Q）。何も保存しません。"), {Command1});
  set_hint(QStringLiteral("ウルフネットの表示。"), {PictureStereo});

  set_hint(QStringLiteral("印刷の設定。OK で prset.dat に保存して閉じます。\n"
                          "Esc で保存せずに閉じます（動かした値はこのまま使われます）。"),
           {プリンター設定});
  set_hint(QStringLiteral("設定を prset.dat に保存して閉じます。"), {プリンターOK});
  set_hint(QStringLiteral("印刷した校正ページを測った値から、印刷の中心 X・Y とプリンターの倍率を"
                          "求め、prset.dat と prcal.dat に保存します。\n"
                          "校正ページは「ウルフネット印刷」の右クリックメニューから印刷します。"),
           {印刷の校正ボタン});
  for (QLineEdit* box : {Limit_rText1, pr_cnt_xText1, pr_cnt_yText1}) {
    connect(box, &QLineEdit::textChanged, this, &Form1Stereo::show_printer_settings_hints);
  }
  show_printer_settings_hints();
}

// Each box shows its value once it is in the state, so its change is the moment to tell it.
void Form1Stereo::show_printer_settings_hints() {
  const StereoState& s = *state_;
  const QString saved = QStringLiteral("OK で prset.dat に保存します。");
  set_hint(QStringLiteral("プリンター定数：この半径（twips、1/1440 インチ）から、円を短い直線の"
                          "連なりで描きます。0 から 32767 まで。\n現在 %1。\n"
                          "次の描画から画面と印刷の両方に使われます。%2")
               .arg(twips_and_millimetres(s.Limit_r), saved),
           {Label8, Limit_rText1, Limit_r_HScroll1});
  set_hint(QStringLiteral("印刷の中心 X：印刷できる範囲の左端からの距離（twips、1/1440 インチ）。"
                          "0 から 10000 まで。\n現在 %1。\n次の印刷から使われます。%2")
               .arg(twips_and_millimetres(s.pr_cnt_x), saved),
           {Label10, pr_cnt_xText1, pr_cnt_xHScroll1});
  set_hint(QStringLiteral("印刷の中心 Y：印刷できる範囲の上端からの距離（twips、1/1440 インチ）。"
                          "0 から 30000 まで。\n現在 %1。\n次の印刷から使われます。%2")
               .arg(twips_and_millimetres(s.pr_cnt_y), saved),
           {Label11, pr_cnt_yText1, pr_cnt_yVScroll12});
  set_hint(QStringLiteral("ステレオ投影図の中心：印刷の中心を、印刷できる範囲の左上から測ります"
                          "（twips、1/1440 インチ）。\n現在 X %1、Y %2。")
               .arg(twips_and_millimetres(s.pr_cnt_x), twips_and_millimetres(s.pr_cnt_y)),
           {Label9});
}

}  // namespace wulff
