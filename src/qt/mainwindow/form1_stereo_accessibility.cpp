// What a screen reader hears: a name for every control that says what it sets, the settings
// the spinners step as their values, and what the picture shows.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/wulffnet/palette.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/spinner.h"

namespace wulff {
namespace {

// A box beside a spinner or scroll bar shows the value that control sets; it is named after it.
QString shown_by_box(const QString& setting) { return setting + QStringLiteral("の表示"); }

void name(QWidget* control, const QString& name) { control->setAccessibleName(name); }

void name_with_box(QWidget* control, QLineEdit* box, const QString& setting) {
  name(control, setting);
  name(box, shown_by_box(setting));
}

// A setting shown by name reads as its index in the list of names, counted from 0; a number
// has no upper limit and is at least 1.
SpinnerReading style_reading(const NetStyleSpinner& row, const StereoState& state) {
  SpinnerReading reading{.setting = [&state, setting = row.setting] { return state.*setting; },
                         .minimum = 1,
                         .maximum = std::nullopt};
  if (row.shows == StyleBoxShows::kName) {
    const bool colour =
        row.setting == &StereoState::ThickColor || row.setting == &StereoState::ThinColor;
    reading.minimum = 0;
    reading.maximum = static_cast<int>(colour ? kPalette.size() : kLineTypeNames.size()) - 1;
  }
  return reading;
}

}  // namespace

void Form1Stereo::name_controls() {
  name_with_box(VScroll4, 太線間隔, QStringLiteral("太線の間隔（度）"));
  name_with_box(VScroll5, 細線間隔, QStringLiteral("細線の間隔（度）"));
  name_with_box(VScroll6, 太線色, QStringLiteral("太線の色"));
  name_with_box(VScroll7, 細線色, QStringLiteral("細線の色"));
  name_with_box(VScroll8, 太線太さ, QStringLiteral("太線の太さ"));
  name_with_box(VScroll9, 細線太さ, QStringLiteral("細線の太さ"));
  name_with_box(VScroll10, 太線タイプ, QStringLiteral("太線の線種"));
  name_with_box(VScroll11, 細線タイプ, QStringLiteral("細線の線種"));
  for (const NetStyleSpinner& row : net_style_spinners()) {
    row.spinner->set_reading(style_reading(row, *state_));
    connect(row.box, &QLineEdit::textChanged, row.spinner, &Spinner::announce_reading);
  }
  name(ウルフOK, QStringLiteral("OK（ウルフネット制御）"));

  name(Map径, QStringLiteral("ネットの直径（cm）"));
  Label1->setBuddy(Map径);
  name(PictureStereo, QStringLiteral("ステレオ投影図"));
  // Unnamed, so that its name is the message it shows.
  ステータスバー->setAccessibleDescription(QStringLiteral("印刷と保存の結果"));

  name_with_box(Limit_r_HScroll1, Limit_rText1, QStringLiteral("プリンター定数（twips）"));
  name_with_box(pr_cnt_xHScroll1, pr_cnt_xText1, QStringLiteral("ネットの中心 X（twips）"));
  name_with_box(pr_cnt_yVScroll12, pr_cnt_yText1, QStringLiteral("ネットの中心 Y（twips）"));
  Label8->setBuddy(Limit_r_HScroll1);
  Label10->setBuddy(pr_cnt_xHScroll1);
  Label11->setBuddy(pr_cnt_yVScroll12);
  name(プリンターOK, QStringLiteral("OK（プリンター設定）"));

  // The stereogram's controls, hidden in this edition.
  name(h, QStringLiteral("投影方位 h"));
  name(k, QStringLiteral("投影方位 k"));
  name(l, QStringLiteral("投影方位 l"));
  name(VScroll1, QStringLiteral("投影方位 h の増減"));
  name(VScroll2, QStringLiteral("投影方位 k の増減"));
  name(VScroll3, QStringLiteral("投影方位 l の増減"));
  name(上回転, QStringLiteral("上へ回転"));
  name(下回転, QStringLiteral("下へ回転"));
  name(右回転, QStringLiteral("右へ回転"));
  name(左回転, QStringLiteral("左へ回転"));
  name(Command2, QStringLiteral("選んだ方位を真上へ回転"));
  name(方位指定Option, QStringLiteral("方位指定"));
  name(自由回転Option, QStringLiteral("自由回転"));
}

// The start-up picture stays at the picture's top left; the net is drawn over it.
void Form1Stereo::describe_picture(bool net_drawn) {
  const StereoState& s = *state_;
  const QString picture = QStringLiteral("左上に起動時の絵");
  PictureStereo->setAccessibleDescription(
      net_drawn ? QStringLiteral("ウルフネット（直径 %1 cm、太線 %2°、細線 %3°）、%4")
                      .arg(QString::fromStdString(plain_decimal_text(s.MapD)))
                      .arg(s.ThickInterval)
                      .arg(s.ThinInterval)
                      .arg(picture)
                : picture);
}

}  // namespace wulff
