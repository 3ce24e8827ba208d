// A teacher's calibration on a printer that shifts the sheet's content by (+2.0 mm, +3.0 mm) and
// prints it at 96 % about the sheet's corner: the calibration page printed from the window, its
// cross and rules measured on the printed sheet and typed into the dialog by keyboard as a ruler
// reads them, then the net printed and measured; then the check a teacher makes, three times: the
// calibration page printed again, what it states read from its text and held against the ruler,
// the readings typed into the dialog again, and the net printed again.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>

#include "form1_stereo_fixture.h"
#include "qt/dialogs/calibration_dialog.h"
#include "qt/files/user_settings.h"
#include "qt/widgets/millimetre_box.h"
#include "support/calibration_marks.h"
#include "support/print_dialog_steps.h"
#include "support/printed_circle.h"
#include "support/simulated_printer.h"

namespace wulff {
namespace {

constexpr SimulatedPrinter kPrinter{2.0, 3.0, 0.96};
constexpr double kDpi = 600;
// Near the middle of the sheet: the 20 cm net is drawn 208.3 mm across for this printer, which
// A4's 210 mm width only just holds.
constexpr double kWantedLeftMm = 103.0;
constexpr double kWantedTopMm = 150.0;
// The net's top lies 100 mm above its centre; the heading and the picture end far above that.
constexpr double kAboveTheNetMm = kWantedTopMm - 100 - 5;

// What a person reads off a ruler.
QString ruler_reading(double mm) { return QString::number(std::round(mm * 10) / 10, 'f', 1); }

void type_into_focus(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

// The text of a PDF's first page as pdftotext reads it, lines joined.
QString page_text(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(u'\n');
}

// What a calibration page says of itself, in millimetres.
struct StatedMarks {
  double cross_x = 0, cross_y = 0, rule_x = 0, rule_y = 0;
};

std::optional<StatedMarks> stated_marks(const QString& text) {
  const QRegularExpressionMatch match =
      QRegularExpression(
          QStringLiteral("左端から ([0-9.]+) mm、\\s*上端から ([0-9.]+) mm に印刷され、"
                         "\\s*目盛の長さは横 ([0-9.]+) mm、縦 ([0-9.]+) mm"))
          .match(text);
  if (!match.hasMatch()) return std::nullopt;
  return StatedMarks{match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toDouble(), match.captured(4).toDouble()};
}

class SimulatedPrinterCalibration : public Form1StereoTest {
 protected:
  SimulatedPrinterCalibration() {
    user_settings().remove(QStringLiteral("calibration-page"));
    form.set_print_dialog(accepted_with([this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(next_pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setPageOrientation(QPageLayout::Portrait);
    }));
  }

  // The page the window prints next, as the simulated printer puts it on paper.
  std::optional<QImage> print(const QString& name, QAction* command) {
    next_pdf = path(name + QStringLiteral(".pdf"));
    command->trigger();
    return print_on_simulated_printer(next_pdf, kPrinter, kDpi, dir.path());
  }
  std::optional<QImage> print(const QString& name, QPushButton* command) {
    next_pdf = path(name + QStringLiteral(".pdf"));
    command->click();
    return print_on_simulated_printer(next_pdf, kPrinter, kDpi, dir.path());
  }

  // Opens the calibration dialog and types the readings into its first four fields, leaving the
  // net's wanted centre as the dialog offers it unless one is given; then presses Return. Returns
  // the refusal, and the wanted centre the dialog offered.
  QString calibrate(const CalibrationMarks& reading, std::optional<QPointF> wanted = std::nullopt,
                    QPointF* offered = nullptr) {
    QString refusal = QStringLiteral("the dialog did not open");
    form.set_calibration_dialog([&](CalibrationDialog& dialog) {
      dialog.setModal(true);
      dialog.show();
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
      if (offered) *offered = {dialog.wanted_left->value(), dialog.wanted_top->value()};
      std::vector<double> fields{reading.cross_x_mm, reading.cross_y_mm, reading.right_rule_mm,
                                 reading.down_rule_mm};
      if (wanted) fields.insert(fields.end(), {wanted->x(), wanted->y()});
      bool first_field = true;
      for (const double mm : fields) {
        if (!first_field) press(Qt::Key_Tab);
        first_field = false;
        type_into_focus(ruler_reading(mm));
      }
      refusal = dialog.calibration().refusal.c_str();
      press(Qt::Key_Return);
    });
    form.印刷の校正->trigger();
    return refusal;
  }

  QString next_pdf;
};

TEST_F(SimulatedPrinterCalibration, OnePageFourMeasurementsAndTheNetIsTrueWhereItIsWanted) {
  show_main_window();
  form.ウルフネット->click();

  const std::optional<QImage> first_page = print(QStringLiteral("first"), form.校正ページ印刷);
  ASSERT_TRUE(first_page) << "the simulated printer printed nothing";
  const std::optional<CalibrationMarks> measured = find_calibration_marks(*first_page, kDpi);
  ASSERT_TRUE(measured) << "no cross on the first calibration page";
  std::printf("first page: cross at %.2f, %.2f mm, rules %.2f and %.2f mm\n", measured->cross_x_mm,
              measured->cross_y_mm, measured->right_rule_mm, measured->down_rule_mm);

  const QString refusal = calibrate(*measured, QPointF(kWantedLeftMm, kWantedTopMm));
  ASSERT_EQ(refusal.toStdString(), "");
  ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

  // Drawn 208.3 mm across, the net leaves A4's printable width; told in words of the paper, and
  // printed as it is.
  const std::optional<QImage> net_page = print(QStringLiteral("net"), form.ウルフネット印刷);
  ASSERT_TRUE(net_page);
  ASSERT_EQ(fit_questions.size(), 1);
  std::printf("asked: %s\n", qPrintable(fit_questions[0]));
  EXPECT_TRUE(fit_questions[0].startsWith(
      QStringLiteral("このプリンターはページを 96.0 % に縮めるため、直径 20 cm のネットは用紙に入り"
                     "ません。")))
      << fit_questions[0].toStdString();
  const std::optional<PrintedCircle> net = find_outer_circle(*net_page, kDpi, kAboveTheNetMm);
  ASSERT_TRUE(net) << "no net on the printed sheet";
  std::printf("net: %.3f mm across at %.3f, %.3f mm\n", net->diameter_mm, net->centre_x_mm,
              net->centre_y_mm);
  EXPECT_NEAR(net->diameter_mm, 200.0, 0.15);
  EXPECT_NEAR(net->centre_x_mm, kWantedLeftMm, 0.2);
  EXPECT_NEAR(net->centre_y_mm, kWantedTopMm, 0.2);

  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    const QString name = QStringLiteral("check-%1").arg(round);
    const std::optional<QImage> check_page = print(name, form.校正ページ印刷);
    ASSERT_TRUE(check_page);
    const std::optional<CalibrationMarks> check = find_calibration_marks(*check_page, kDpi);
    ASSERT_TRUE(check) << "no cross on the check page";
    const std::optional<StatedMarks> stated = stated_marks(page_text(next_pdf));
    ASSERT_TRUE(stated) << page_text(next_pdf).toStdString();
    std::printf(
        "check %d: cross at %.2f, %.2f mm, rules %.2f and %.2f mm; stated %.1f, %.1f mm, "
        "rules %.1f and %.1f mm\n",
        round, check->cross_x_mm, check->cross_y_mm, check->right_rule_mm, check->down_rule_mm,
        stated->cross_x, stated->cross_y, stated->rule_x, stated->rule_y);
    // The page states where the net's centre was wanted, and the rules as they measure.
    EXPECT_NEAR(stated->cross_x, kWantedLeftMm, 0.05);
    EXPECT_NEAR(stated->cross_y, kWantedTopMm, 0.05);
    EXPECT_NEAR(check->cross_x_mm, stated->cross_x, 0.2);
    EXPECT_NEAR(check->cross_y_mm, stated->cross_y, 0.2);
    EXPECT_NEAR(check->right_rule_mm, stated->rule_x, 0.1);
    EXPECT_NEAR(check->down_rule_mm, stated->rule_y, 0.1);

    QPointF offered;
    ASSERT_EQ(calibrate(*check, std::nullopt, &offered).toStdString(), "");
    EXPECT_NEAR(offered.x(), kWantedLeftMm, 0.05);
    EXPECT_NEAR(offered.y(), kWantedTopMm, 0.05);

    fit_questions.clear();
    const std::optional<QImage> again = print(name + QStringLiteral("-net"), form.ウルフネット印刷);
    ASSERT_TRUE(again);
    const std::optional<PrintedCircle> net_again = find_outer_circle(*again, kDpi, kAboveTheNetMm);
    ASSERT_TRUE(net_again);
    std::printf("net after check %d: %.3f mm across at %.3f, %.3f mm\n", round,
                net_again->diameter_mm, net_again->centre_x_mm, net_again->centre_y_mm);
    EXPECT_NEAR(net_again->diameter_mm, 200.0, 0.15);
    EXPECT_NEAR(net_again->centre_x_mm, kWantedLeftMm, 0.2);
    EXPECT_NEAR(net_again->centre_y_mm, kWantedTopMm, 0.2);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

}  // namespace
}  // namespace wulff
