// The diameter box and the net style spinners.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/mainwindow/net_command.h"
#include "core/wulffnet/net_styles.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/widgets/spinner.h"

namespace wulff {

void Form1Stereo::Map径_Enter() {
  const double committed = commit_map_diameter(*state_, Map径->toPlainText().toStdString());
  Map径->clear();
  Map径->setPlainText(QString::fromStdString(plain_decimal_text(committed)));
  Map径->moveCursor(QTextCursor::End);
  show_diameter_in_effect();
}

// Greyed in the box while it is empty, as it is at start, where the box's own text stays empty.
// Screen readers are not told a placeholder, so its description begins with it.
void Form1Stereo::show_diameter_in_effect() {
  const QString diameter = QString::fromStdString(plain_decimal_text(state_->MapD));
  Map径->setPlaceholderText(diameter);
  Map径->setAccessibleDescription(QStringLiteral("いまの直径 %1 cm。\n").arg(diameter) +
                                  Map径->toolTip());
}

std::array<NetStyleSpinner, 8> Form1Stereo::net_style_spinners() const {
  using enum StyleBoxShows;
  using S = StereoState;
  return {{
      {VScroll4, 4, 太線間隔, kNumber, &S::LastVs4, &S::ThickInterval, 10},
      {VScroll6, 6, 太線色, kName, &S::LastVs6, &S::ThickColor, 0},
      {VScroll8, 8, 太線太さ, kNumber, &S::LastVs8, &S::ThickWidth, 3},
      {VScroll10, 10, 太線タイプ, kName, &S::LastVs10, &S::ThickStyle, 0},
      {VScroll5, 5, 細線間隔, kNumber, &S::LastVs5, &S::ThinInterval, 2},
      {VScroll7, 7, 細線色, kName, &S::LastVs7, &S::ThinColor, 10},
      {VScroll9, 9, 細線太さ, kNumber, &S::LastVs9, &S::ThinWidth, 1},
      {VScroll11, 11, 細線タイプ, kName, &S::LastVs11, &S::ThinStyle, 0},
  }};
}

void Form1Stereo::wire_net_style_spinners() {
  for (const NetStyleSpinner& row : net_style_spinners()) {
    connect(row.spinner, &QScrollBar::valueChanged, this,
            [this, number = row.number, box = row.box](int value) {
              box->setText(
                  QString::fromStdString(step_net_style(*state_, number, spinner_position(value))));
            });
  }
}

}  // namespace wulff
