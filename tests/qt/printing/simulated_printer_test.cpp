// The program's calibration and net pages, exported as PDF, through printers that shift and scale
// the sheet's content, measured on the printed sheet as a person with a ruler would.

#include "support/simulated_printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/base/units.h"
#include "support/calibration_marks.h"
#include "support/printed_circle.h"

namespace wulff {
namespace {

constexpr double kDpi = 600;
constexpr double kMmPerTwip = 1 / kTwipsPerMillimetre;
constexpr double kPointsPerInch = 72;
// The export's printable area starts 10 points (200 twips) from the sheet's left and top edges,
// and the default print centre lies 5700 and 7000 twips into it.
constexpr double kCentreXMm = (200 + 5700) * kMmPerTwip;
constexpr double kCentreYMm = (200 + 7000) * kMmPerTwip;
constexpr double kNetDiameterMm = 570 * 20 * kMmPerTwip;
constexpr double kRuleMm = 100;
constexpr double kRulerToleranceMm = 0.05;
constexpr double kCircleToleranceMm = 0.1;

struct Printed {
  double x_mm;
  double y_mm;
};

Printed where_printed(const SimulatedPrinter& printer, double x_mm, double y_mm) {
  return {printer.scale * x_mm + printer.shift_right_mm,
          printer.scale * y_mm + printer.shift_down_mm};
}

class SimulatedPrinterTest : public testing::Test {
 protected:
  // Each page is exported once for the whole suite, with the default printer settings. The
  // start-up picture reaches down beside the net's top, where it would widen the ring's bounding
  // box; a white one in the folder takes its place.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>();
    QImage white_picture(32, 32, QImage::Format_RGB32);
    white_picture.fill(Qt::white);
    if (!white_picture.save(folder_->filePath(QStringLiteral("モフル.ico")), "ICO")) {
      export_error_ = QStringLiteral("cannot write the white start-up picture");
      return;
    }
    export_error_ = export_page({"--export", "calibration.pdf", "--calibration-page"}) +
                    export_page({"--export", "net.pdf"});
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(folder_->isValid());
    ASSERT_EQ(export_error_.toStdString(), "");
    ASSERT_TRUE(sheet_folder_.isValid());
  }

  static QString export_page(const QStringList& arguments) {
    QProcess program;
    program.setWorkingDirectory(folder_->path());
    program.start(WULFFNET_PROGRAM, arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
      return arguments.join(' ') + " failed: " + QString::fromUtf8(program.readAllStandardError());
    }
    return {};
  }

  // The page on the printer's sheet, which keeps the exported page's size (Qt's A4, in whole
  // points) whatever the printer does.
  std::optional<QImage> print(const QString& page, const SimulatedPrinter& printer) {
    std::optional<QImage> sheet =
        print_on_simulated_printer(folder_->filePath(page), printer, kDpi, sheet_folder_.path());
    if (sheet) {
      const QSize a4 = QPageSize(QPageSize::A4).sizePoints();
      EXPECT_NEAR(sheet->width(), a4.width() / kPointsPerInch * kDpi, 1);
      EXPECT_NEAR(sheet->height(), a4.height() / kPointsPerInch * kDpi, 1);
    }
    return sheet;
  }

  static std::unique_ptr<QTemporaryDir> folder_;
  static QString export_error_;
  QTemporaryDir sheet_folder_;
};

std::unique_ptr<QTemporaryDir> SimulatedPrinterTest::folder_;
QString SimulatedPrinterTest::export_error_;

TEST_F(SimulatedPrinterTest, TheRulerReadsTheCalibrationPageWhereThePrinterPutsIt) {
  struct Case {
    const char* name;
    SimulatedPrinter printer;
    bool rules_on_sheet;
  };
  const Case cases[] = {
      {"true printer", {}, true},
      {"shifts right and down, shrinks",
       {.shift_right_mm = 2, .shift_down_mm = 3, .scale = 0.96},
       true},
      {"shifts left and up, enlarges",
       {.shift_right_mm = -1.5, .shift_down_mm = -2.5, .scale = 1.02},
       true},
      // The rule going right would end at 244 mm, beyond the sheet's right edge.
      {"shifts the rules' ends off the sheet", {.shift_right_mm = 40}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<QImage> sheet = print("calibration.pdf", c.printer);
    ASSERT_TRUE(sheet) << "the simulated printer failed";
    const std::optional<CalibrationMarks> marks = find_calibration_marks(*sheet, kDpi);
    if (!c.rules_on_sheet) {
      EXPECT_FALSE(marks) << "found a rule ending at " << marks->right_rule_mm << " mm";
      continue;
    }
    ASSERT_TRUE(marks) << "no cross on the sheet";
    const Printed cross = where_printed(c.printer, kCentreXMm, kCentreYMm);
    EXPECT_NEAR(marks->cross_x_mm, cross.x_mm, kRulerToleranceMm);
    EXPECT_NEAR(marks->cross_y_mm, cross.y_mm, kRulerToleranceMm);
    EXPECT_NEAR(marks->right_rule_mm, c.printer.scale * kRuleMm, kRulerToleranceMm);
    EXPECT_NEAR(marks->down_rule_mm, c.printer.scale * kRuleMm, kRulerToleranceMm);
  }
}

TEST_F(SimulatedPrinterTest, TheNetIsShiftedAndScaledWithTheSheet) {
  const SimulatedPrinter printer{.shift_right_mm = 2, .shift_down_mm = 3, .scale = 0.96};
  const std::optional<QImage> sheet = print("net.pdf", printer);
  ASSERT_TRUE(sheet) << "the simulated printer failed";
  const Printed centre = where_printed(printer, kCentreXMm, kCentreYMm);
  const double diameter_mm = printer.scale * kNetDiameterMm;
  // The heading above the net is left out.
  const std::optional<PrintedCircle> circle =
      find_outer_circle(*sheet, kDpi, centre.y_mm - diameter_mm / 2 - 2);
  ASSERT_TRUE(circle) << "no net on the sheet";
  EXPECT_NEAR(circle->diameter_mm, diameter_mm, kCircleToleranceMm);
  EXPECT_NEAR(circle->centre_x_mm, centre.x_mm, kCircleToleranceMm);
  EXPECT_NEAR(circle->centre_y_mm, centre.y_mm, kCircleToleranceMm);
  EXPECT_FALSE(find_calibration_marks(*sheet, kDpi)) << "the net's axes are no calibration cross";
}

}  // namespace
}  // namespace wulff
