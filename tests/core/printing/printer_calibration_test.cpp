#include "core/printing/printer_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/printing/calibration_page.h"

namespace wulff {
namespace {

constexpr double kMargin = 6.35;  // mm, a common printer's margin
constexpr double kCentreX = 5700 / kTwipsPerMillimetre, kCentreY = 7000 / kTwipsPerMillimetre;
constexpr double kA4Width = 210, kA4Height = 297;

// A printer that puts a point meant for p mm at scale · p + shift, measured on a page printed
// with the default centre and no correction; the net wanted where the cross was meant to be.
struct Printer {
  double scale_x = 1, shift_x = 0, scale_y = 1, shift_y = 0;
};

Calibration calibrate(const Printer& printer) {
  const PrintedAxis x{kMargin, kCentreX, 1, kA4Width};
  const PrintedAxis y{kMargin, kCentreY, 1, kA4Height};
  const MeasuredAxis measured_x{printer.scale_x * (kMargin + kCentreX) + printer.shift_x,
                                100 * printer.scale_x, kMargin + kCentreX};
  const MeasuredAxis measured_y{printer.scale_y * (kMargin + kCentreY) + printer.shift_y,
                                100 * printer.scale_y, kMargin + kCentreY};
  return solve_calibration(x, measured_x, y, measured_y);
}

// Where the next page's net centre lands on paper, in mm from the sheet's edge.
double lands_at(double printer_scale, double shift, const CalibratedAxis& axis) {
  return printer_scale * (kMargin + axis.scale * axis.centre_twips / kTwipsPerMillimetre) + shift;
}

TEST(SolveCalibration, UndoesWhatThePrinterDoes) {
  struct Case {
    const char* name;
    Printer printer;
    double centre_x, centre_y;  // twips
    double correction_x, correction_y;
  };
  // The centre comes out as wanted − shift − scale · margin: 2 mm = 113.4 twips; 0.04 · 6.35 mm =
  // 14.4 twips; and 100.54 − 1.1 + 0.01 · 6.35 mm, 123.47 − 3 − 0.02 · 6.35 mm.
  const Case cases[] = {
      {"a perfect printer gives back its input", {}, 5700, 7000, 1, 1},
      {"a shift only moves the centre", {1, 2.0, 1, -3.0}, 5587, 7170, 1, 1},
      {"a 96 % printer", {0.96, 0, 0.96, 0}, 5714, 7014, 1 / 0.96, 1 / 0.96},
      {"both, each axis its own", {0.99, 1.1, 1.02, 3.0}, 5641, 6823, 1 / 0.99, 1 / 1.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calibration calibration = calibrate(c.printer);
    ASSERT_EQ(calibration.refusal, "");
    EXPECT_EQ(calibration.x.centre_twips, c.centre_x);
    EXPECT_EQ(calibration.y.centre_twips, c.centre_y);
    EXPECT_NEAR(calibration.x.scale, c.correction_x, 1e-12);
    EXPECT_NEAR(calibration.y.scale, c.correction_y, 1e-12);
    // The net's centre lands where the cross was meant to be, within the rounding to a twip, and
    // a drawn length comes out true.
    const double half_twip = 0.5 / kTwipsPerMillimetre;
    EXPECT_NEAR(lands_at(c.printer.scale_x, c.printer.shift_x, calibration.x), kMargin + kCentreX,
                half_twip);
    EXPECT_NEAR(lands_at(c.printer.scale_y, c.printer.shift_y, calibration.y), kMargin + kCentreY,
                half_twip);
    EXPECT_NEAR(c.printer.scale_x * calibration.x.scale, 1, 1e-12);
  }
}

TEST(SolveCalibration, ShowsA96PercentPrinterAsA104Point17PercentCorrection) {
  EXPECT_NEAR(calibrate({0.96, 0, 0.96, 0}).x.scale * 100, 104.17, 0.005);
}

TEST(SolveCalibration, RefusesWhatNoRulerGivesNamingTheField) {
  struct Case {
    const char* name;
    MeasuredAxis x;
    const char* refusal_starts;
  };
  const double cross = kMargin + kCentreX;
  const Case cases[] = {
      {"a cross at 0", {0, 100, cross}, "十字（左端から）には"},
      {"a rule of 30 mm", {cross, 30, cross}, "横の目盛は 80.0 mm から 120.0 mm"},
      {"a rule of 300 mm", {cross, 300, cross}, "横の目盛は"},
      {"a centre off the sheet", {cross, 100, 215}, "ネットの中心（左端から）が用紙の外です"},
      {"a centre beyond the scroll bar", {cross, 100, 200}, "ネットの中心（左端から）に届きません"},
      {"a centre left of the printable area",
       {cross, 100, 3},
       "ネットの中心（左端から）に届きません"},
  };
  const PrintedAxis x{kMargin, kCentreX, 1, kA4Width};
  const PrintedAxis y{kMargin, kCentreY, 1, kA4Height};
  const MeasuredAxis good_y{kMargin + kCentreY, 100, kMargin + kCentreY};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calibration calibration = solve_calibration(x, c.x, y, good_y);
    EXPECT_EQ(calibration.refusal.rfind(c.refusal_starts, 0), 0u) << calibration.refusal;
  }
  const Calibration upward = solve_calibration(x, {cross, 100, cross}, y, {0, 100, 100});
  EXPECT_EQ(upward.refusal.rfind("十字（上端から）", 0), 0u) << upward.refusal;
  // A page drawn 120 % long whose rule still measures 80 mm: a 150 % correction in all.
  const Calibration twice =
      solve_calibration({kMargin, kCentreX, 1.2, kA4Width}, {cross, 80, cross}, y, good_y);
  EXPECT_EQ(twice.refusal.rfind("横の目盛から求めた倍率 150.00 %", 0), 0u) << twice.refusal;
}

// A page printed with a correction already: its rule was drawn longer, its cross further out.
TEST(SolveCalibration, CountsTheCorrectionThePageWasPrintedWith) {
  const double drawn = 1 / 0.96;
  const PrintedAxis x{kMargin, kCentreX, drawn, kA4Width};
  const PrintedAxis y{kMargin, kCentreY, drawn, kA4Height};
  // The 96 % printer, already corrected: the rules measure 100 mm and the crosses are true.
  const MeasuredAxis measured_x{0.96 * (kMargin + drawn * kCentreX), 100, kMargin + kCentreX};
  const MeasuredAxis measured_y{0.96 * (kMargin + drawn * kCentreY), 100, kMargin + kCentreY};
  const Calibration calibration = solve_calibration(x, measured_x, y, measured_y);
  ASSERT_EQ(calibration.refusal, "");
  EXPECT_NEAR(calibration.x.scale, drawn, 1e-12);
  EXPECT_NEAR(calibration.y.scale, drawn, 1e-12);
}

}  // namespace
}  // namespace wulff
