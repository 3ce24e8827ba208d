// A teacher's calibration on a printer that shifts the sheet's content by (+2.0 mm, +3.0 mm) and
// prints it at 96 % about the sheet's corner: the calibration page printed from the window, its
// cross and rules measured on the printed sheet and typed into the dialog by keyboard as a ruler
// reads them, then the net and a second calibration page printed and measured.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>

#include "form1_stereo_fixture.h"
#include "qt/mainwindow/calibration_dialog.h"
#include "qt/printing/user_settings.h"
#include "support/calibration_marks.h"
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

class SimulatedPrinterCalibration : public Form1StereoTest {
 protected:
  SimulatedPrinterCalibration() {
    user_settings().remove(QStringLiteral("calibration-page"));
    form.set_print_dialog([this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(next_pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setPageOrientation(QPageLayout::Portrait);
      return true;
    });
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

  QString refusal = QStringLiteral("the dialog did not open");
  form.set_calibration_dialog([&](CalibrationDialog& dialog) {
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    bool first_field = true;
    for (const double mm : {measured->cross_x_mm, measured->cross_y_mm, measured->right_rule_mm,
                            measured->down_rule_mm, kWantedLeftMm, kWantedTopMm}) {
      if (!first_field) press(Qt::Key_Tab);
      first_field = false;
      type_into_focus(ruler_reading(mm));
    }
    refusal = dialog.calibration().refusal.c_str();
    press(Qt::Key_Return);
  });
  form.印刷の校正->trigger();
  ASSERT_EQ(refusal.toStdString(), "");
  ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

  const std::optional<QImage> net_page = print(QStringLiteral("net"), form.ウルフネット印刷);
  ASSERT_TRUE(net_page);
  // Drawn 208.3 mm across, the net leaves A4's printable width; the fixture says go on.
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("はみ出します"))) << questions[0].toStdString();
  std::printf("asked: %s\n", qPrintable(questions[0]));
  const std::optional<PrintedCircle> net = find_outer_circle(*net_page, kDpi, kAboveTheNetMm);
  ASSERT_TRUE(net) << "no net on the printed sheet";
  std::printf("net: %.3f mm across at %.3f, %.3f mm\n", net->diameter_mm, net->centre_x_mm,
              net->centre_y_mm);
  EXPECT_NEAR(net->diameter_mm, 200.0, 0.15);
  EXPECT_NEAR(net->centre_x_mm, kWantedLeftMm, 0.2);
  EXPECT_NEAR(net->centre_y_mm, kWantedTopMm, 0.2);

  const std::optional<QImage> second_page = print(QStringLiteral("second"), form.校正ページ印刷);
  ASSERT_TRUE(second_page);
  const std::optional<CalibrationMarks> check = find_calibration_marks(*second_page, kDpi);
  ASSERT_TRUE(check) << "no cross on the second calibration page";
  std::printf("second page: cross at %.2f, %.2f mm, rules %.2f and %.2f mm\n", check->cross_x_mm,
              check->cross_y_mm, check->right_rule_mm, check->down_rule_mm);
  EXPECT_NEAR(check->right_rule_mm, 100.0, 0.1);
  EXPECT_NEAR(check->down_rule_mm, 100.0, 0.1);
  EXPECT_NEAR(check->cross_x_mm, kWantedLeftMm, 0.2);
  EXPECT_NEAR(check->cross_y_mm, kWantedTopMm, 0.2);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

}  // namespace
}  // namespace wulff
