#include "qt/mainwindow/calibration_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/printing/calibration_page.h"

namespace wulff {
namespace {

// Wide enough to type the lengths the calibration refuses (0 mm, a 30 or 300 mm rule, a centre
// off any sheet), so that the user reads why instead of finding the key ignored.
constexpr double kLongestMillimetres = 500;

QString millimetres(double value) { return QString::number(value, 'f', 1); }

QString percent(double scale) {
  return QString::number(scale * 100, 'f', 2) + QStringLiteral(" %");
}

QDoubleSpinBox* millimetre_box(QWidget* parent, double value) {
  auto* box = new QDoubleSpinBox(parent);
  // The page prints its lengths with a decimal point, whatever the user's locale.
  box->setLocale(QLocale::c());
  box->setDecimals(1);
  box->setSingleStep(0.1);
  box->setRange(0, kLongestMillimetres);
  box->setSuffix(QStringLiteral(" mm"));
  box->setAlignment(Qt::AlignRight);
  box->setValue(value);
  return box;
}

QString page_description(const PrintedCalibrationPage& page, bool recorded) {
  const QString drawn = QStringLiteral(
                            "用紙 %1 × %2 mm、余白 左 %3 mm・上 %4 mm、中心 X = %5・Y = %6 twips、"
                            "倍率 横 %7・縦 %8")
                            .arg(millimetres(page.sheet_width), millimetres(page.sheet_height),
                                 millimetres(page.margin_left), millimetres(page.margin_top))
                            .arg(page.pr_cnt_x)
                            .arg(page.pr_cnt_y)
                            .arg(percent(page.correction.x), percent(page.correction.y));
  if (!recorded) {
    return QStringLiteral(
               "このウィンドウから印刷した校正ページの記録がないため、--export で書き出す A4 縦の"
               "校正ページとして読みます（%1）。")
        .arg(drawn);
  }
  const QString printer =
      page.printer.empty()
          ? QStringLiteral("PDF ファイル")
          : QStringLiteral("プリンター「%1」").arg(QString::fromStdString(page.printer));
  return QStringLiteral("読み取る校正ページ：%1に印刷したページ（%2）").arg(printer, drawn);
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
                                     SaveStep save, QWidget* parent)
    : QDialog(parent), page_(page), save_(std::move(save)) {
  setWindowTitle(QStringLiteral("印刷の校正"));
  const PrintedAxis x = printed_x(page), y = printed_y(page);

  page_line = new QLabel(page_description(page, recorded), this);
  page_line->setWordWrap(true);
  auto* instruction = new QLabel(
      QStringLiteral("校正ページを定規で測った長さと、ネットの中心を置きたい位置を用紙の端から "
                     "mm で入れてください。"),
      this);
  instruction->setWordWrap(true);

  // Made in tab order, the order the page is measured in.
  cross_left = millimetre_box(this, meant_cross(x));
  cross_top = millimetre_box(this, meant_cross(y));
  rule_horizontal = millimetre_box(this, kCalibrationScaleMillimetres);
  rule_vertical = millimetre_box(this, kCalibrationScaleMillimetres);
  wanted_left = millimetre_box(this, meant_cross(x));
  wanted_top = millimetre_box(this, meant_cross(y));
  sheet_centre = new QPushButton(QStringLiteral("用紙の中央(&C)"), this);
  sheet_centre->setToolTip(QStringLiteral("ネットの中心を用紙の幅の半分（%1 mm）に置きます。")
                               .arg(millimetres(page.sheet_width / 2)));

  // The labels name the fields as the calibration's messages do.
  auto* fields = new QGridLayout;
  const struct {
    const char* caption;
    QDoubleSpinBox* box;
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

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_line);
  layout->addWidget(instruction);
  layout->addLayout(fields);
  layout->addWidget(result);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &CalibrationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CalibrationDialog::reject);
  connect(sheet_centre, &QPushButton::clicked, this,
          [this] { wanted_left->setValue(page_.sheet_width / 2); });
  for (QDoubleSpinBox* box :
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
      printed_y(page_), {cross_top->value(), rule_vertical->value(), wanted_top->value()});
}

void CalibrationDialog::show_result() {
  const Calibration solved = calibration();
  QPalette palette = result->palette();
  palette.setColor(QPalette::WindowText, solved.refusal.empty()
                                             ? this->palette().color(QPalette::WindowText)
                                             : QColor(Qt::red));
  result->setPalette(palette);
  if (!solved.refusal.empty()) {
    result->setText(QString::fromStdString(solved.refusal));
    return;
  }
  result->setText(QStringLiteral("新しい中心　pr_cnt_x = %1　pr_cnt_y = %2（twips）\n"
                                 "校正による倍率　横 %3　縦 %4")
                      .arg(solved.x.centre_twips)
                      .arg(solved.y.centre_twips)
                      .arg(percent(solved.x.scale), percent(solved.y.scale)));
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
