#include "qt/dialogs/calibration_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/dialogs/dialog_parts.h"
#include "qt/widgets/millimetre_box.h"

namespace wulff {
namespace {

// Wide enough to type the lengths the calibration refuses (0 mm, a 30 or 300 mm rule, a centre
// off any sheet), so that the user reads why instead of finding the key ignored.
constexpr double kLongestMillimetres = 500;

QString millimetres(double value) { return QString::number(value, 'f', 1); }

QString percent(double scale, int decimals) {
  return QString::number(scale * 100, 'f', decimals) + QStringLiteral(" %");
}

MillimetreBox* millimetre_box(QWidget* parent, double value) {
  auto* box = new MillimetreBox(kLongestMillimetres, parent);
  box->setValue(value);
  return box;
}

// Which page the fields are read against and what it stated, the printer named.
QString page_description(const PrintedCalibrationPage& page, bool recorded) {
  const CalibrationPageStatement& stated = page.statement;
  const QString statement =
      QStringLiteral("ページの記載：十字は左端から %1 mm・上端から %2 mm、目盛は横 %3 mm・縦 %4 mm")
          .arg(millimetres(stated.cross_x_mm), millimetres(stated.cross_y_mm))
          .arg(stated.rule_x_mm)
          .arg(stated.rule_y_mm);
  const QString sheet = QStringLiteral("用紙 %1 × %2 mm")
                            .arg(millimetres(page.sheet_width), millimetres(page.sheet_height));
  if (!recorded) {
    return QStringLiteral(
               "このウィンドウから印刷した校正ページの記録がないため、ファイルに書き出した A4 "
               "縦の校正ページ（%1）として読みます。%2。")
        .arg(sheet, statement);
  }
  const QString printer =
      page.printer.empty()
          ? QStringLiteral("PDF ファイル")
          : QStringLiteral("プリンター「%1」").arg(QString::fromStdString(page.printer));
  return QStringLiteral("読み取る校正ページ：%1に印刷したページ（%2）。%3。")
      .arg(printer, sheet, statement);
}

}  // namespace

QPoint position_beside(const QRect& window_frame, const QSize& dialog_frame, const QRect& screen) {
  const int right_of_screen = screen.x() + screen.width();
  const int bottom_of_screen = screen.y() + screen.height();
  const int x = std::max(screen.x(), std::min(window_frame.x() + window_frame.width(),
                                              right_of_screen - dialog_frame.width()));
  const int y =
      std::max(screen.y(), std::min(window_frame.y(), bottom_of_screen - dialog_frame.height()));
  return {x, y};
}

CalibrationDialog::CalibrationDialog(const PrintedCalibrationPage& page, bool recorded,
                                     const std::optional<CurrentCalibration>& current,
                                     double net_radius_mm, SaveStep save, QWidget* parent)
    : QDialog(parent),
      page_(page),
      current_(current),
      net_radius_mm_(net_radius_mm),
      save_(std::move(save)) {
  setWindowTitle(QStringLiteral("印刷の校正"));
  const PrintedAxis x = printed_x(page), y = printed_y(page);

  page_line = new QLabel(page_description(page, recorded), this);
  page_line->setWordWrap(true);
  auto* instruction = new QLabel(
      QStringLiteral("校正ページを定規で測った長さと、ネットの中心を置きたい位置を用紙の端から "
                     "mm で入れてください。"),
      this);
  instruction->setWordWrap(true);

  // Made in tab order, the order the page is measured in. The net is wanted where the calibration
  // in force puts it, or where the page's cross is when there is none to go by.
  cross_left = millimetre_box(this, x.stated);
  cross_top = millimetre_box(this, y.stated);
  rule_horizontal = millimetre_box(this, x.rule);
  rule_vertical = millimetre_box(this, y.rule);
  wanted_left = millimetre_box(this, current ? wanted_centre(x, current->x) : x.stated);
  wanted_top = millimetre_box(this, current ? wanted_centre(y, current->y) : y.stated);
  sheet_centre = new QPushButton(QStringLiteral("用紙の中央(&C)"), this);
  sheet_centre->setToolTip(QStringLiteral("ネットの中心を用紙の幅の半分（%1 mm）に置きます。")
                               .arg(millimetres(page.sheet_width / 2)));

  // The labels name the fields as the calibration's messages do.
  auto* fields = new QGridLayout;
  const struct {
    const char* caption;
    MillimetreBox* box;
  } rows[] = {
      {"十字（左端から）(&X)", cross_left},
      {"十字（上端から）(&Y)", cross_top},
      {"横の目盛(&H)", rule_horizontal},
      {"縦の目盛(&V)", rule_vertical},
      {"ネットの中心（左端から）(&L)", wanted_left},
      {"ネットの中心（上端から）(&T)", wanted_top},
  };
  int row = 0;
  for (const auto& [caption, box] : rows) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setBuddy(box);
    fields->addWidget(label, row, 0);
    fields->addWidget(box, row, 1);
    if (box == wanted_left) fields->addWidget(sheet_centre, row, 2);
    ++row;
  }

  result = new QLabel(this);
  result->setWordWrap(true);
  result->setTextInteractionFlags(Qt::TextSelectableByMouse);

  buttons = ok_cancel_buttons(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_line);
  layout->addWidget(instruction);
  layout->addLayout(fields);
  layout->addWidget(result);
  layout->addWidget(buttons);

  connect(sheet_centre, &QPushButton::clicked, this,
          [this] { wanted_left->setValue(page_.sheet_width / 2); });
  for (MillimetreBox* box :
       {cross_left, cross_top, rule_horizontal, rule_vertical, wanted_left, wanted_top}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &CalibrationDialog::show_result);
  }
  show_result();

  // Focused before it is shown, the first field has its number selected once the dialog is
  // active, so the first measurement is typed over at once.
  cross_left->setFocus();
}

Calibration CalibrationDialog::calibration() const {
  return solve_calibration(
      printed_x(page_), {cross_left->value(), rule_horizontal->value(), wanted_left->value()},
      printed_y(page_), {cross_top->value(), rule_vertical->value(), wanted_top->value()},
      net_radius_mm_, current_);
}

void CalibrationDialog::show_result() {
  const Calibration solved = calibration();
  show_refusal_in_red(result, !solved.refusal.empty());
  result->setToolTip({});
  if (!solved.refusal.empty()) {
    result->setText(QString::fromStdString(solved.refusal));
    return;
  }
  if (solved.confirmed) {
    result->setText(
        QStringLiteral("測った値はページの記載どおりです。校正は正しく、このまま"
                       "変わりません。"));
    return;
  }
  result->setText(
      QStringLiteral("ネットの中心は用紙の左端から %1 mm、上端から %2 mm になります。\n"
                     "このプリンターは横 %3・縦 %4 の大きさで印刷するため、ページを横 %5・"
                     "縦 %6 で描いて補正します。")
          .arg(millimetres(wanted_left->value()), millimetres(wanted_top->value()),
               percent(1 / solved.x.scale, 1), percent(1 / solved.y.scale, 1),
               percent(solved.x.scale, 2), percent(solved.y.scale, 2)));
  // The settings as the printer-settings frame shows them, for those who know it.
  result->setToolTip(QStringLiteral("印刷設定の中心　X = %1　Y = %2（twips）")
                         .arg(solved.x.centre_twips)
                         .arg(solved.y.centre_twips));
}

void CalibrationDialog::place_beside(const QWidget& window) {
  adjustSize();
  const QScreen* screen = window.screen();
  move(
      position_beside(window.frameGeometry(), frameGeometry().size(), screen->availableGeometry()));
}

// A refusal stays in view and nothing is saved; a save that failed was told of by the save step.
void CalibrationDialog::accept() {
  const Calibration solved = calibration();
  if (!solved.refusal.empty() || !save_(solved)) return;
  QDialog::accept();
}

}  // namespace wulff
