#include "core/printing/printer_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/base/units.h"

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

// A net small enough for any wanted centre these tests ask.
constexpr double kNetRadius = 10;

// An uncalibrated page: full rules, its cross stated where a perfect printer puts it.
constexpr PrintedAxis kPrintedX{kMargin, kCentreX, 1, kA4Width, 100, kMargin + kCentreX};
constexpr PrintedAxis kPrintedY{kMargin, kCentreY, 1, kA4Height, 100, kMargin + kCentreY};

Calibration calibrate(const Printer& printer) {
  const PrintedAxis x = kPrintedX;
  const PrintedAxis y = kPrintedY;
  const MeasuredAxis measured_x{printer.scale_x * (kMargin + kCentreX) + printer.shift_x,
                                100 * printer.scale_x, kMargin + kCentreX};
  const MeasuredAxis measured_y{printer.scale_y * (kMargin + kCentreY) + printer.shift_y,
                                100 * printer.scale_y, kMargin + kCentreY};
  return solve_calibration(x, measured_x, y, measured_y, kNetRadius);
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
      {"a cross at 0", {0, 100, cross}, "十字（左端から）が用紙の外です"},
      {"a cross beyond the sheet", {250, 100, cross}, "十字（左端から）が用紙の外です"},
      {"a rule of 30 mm", {cross, 30, cross}, "横の目盛は 80.0 mm から 120.0 mm"},
      {"a rule of 300 mm", {cross, 300, cross}, "横の目盛は"},
      {"a centre off the sheet", {cross, 100, 215}, "ネットの中心（左端から）が用紙の外です"},
      // 5 mm of the net's 10 mm radius would lie off the sheet's left edge.
      {"a net off the sheet", {cross, 100, 5}, "直径 2 cm のネットが用紙に収まるよう"},
      // Within 180 mm of the printable area's edge the print centre keeps to its 10000 twips.
      {"a centre beyond the scroll bar",
       {cross, 100, 195},
       "ネットの中心（左端から）は、このプリンターでは 6.3 mm から 182.7 mm"},
      {"a centre left of the printable area",
       {cross, 100, 3},
       "直径 2 cm のネットが用紙に収まるよう"},
  };
  const MeasuredAxis good_y{kMargin + kCentreY, 100, kMargin + kCentreY};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calibration calibration =
        solve_calibration(kPrintedX, c.x, kPrintedY, good_y, kNetRadius);
    EXPECT_EQ(calibration.refusal.rfind(c.refusal_starts, 0), 0u) << calibration.refusal;
  }
  const Calibration upward =
      solve_calibration(kPrintedX, {cross, 100, cross}, kPrintedY, {0, 100, 100}, kNetRadius);
  EXPECT_EQ(upward.refusal.rfind("十字（上端から）", 0), 0u) << upward.refusal;
  // A 20 cm net wanted 290 mm down an A4 sheet would run 93 mm off its bottom.
  const Calibration low = solve_calibration(kPrintedX, {cross, 100, cross}, kPrintedY,
                                            {kMargin + kCentreY, 100, 290}, 100);
  EXPECT_EQ(low.refusal,
            "直径 20 cm のネットが用紙に収まるよう、ネットの中心（上端から）は 100.0 mm から "
            "197.0 mm の間にしてください。");
  // A page drawn 120 % long whose rule still measures 80 mm: a 150 % correction in all.
  PrintedAxis enlarged = kPrintedX;
  enlarged.scale = 1.2;
  const Calibration twice =
      solve_calibration(enlarged, {cross, 80, cross}, kPrintedY, good_y, kNetRadius);
  EXPECT_EQ(twice.refusal.rfind("横の目盛から求めた倍率 150.00 %", 0), 0u) << twice.refusal;
  // A rule the sheet cut to 90 mm is read against its own length.
  PrintedAxis short_rule = kPrintedX;
  short_rule.rule = 90;
  EXPECT_NEAR(
      solve_calibration(short_rule, {cross, 90 * 0.96, cross}, kPrintedY, good_y, kNetRadius)
          .x.scale,
      1 / 0.96, 1e-12);
  const Calibration cut =
      solve_calibration(short_rule, {cross, 120, cross}, kPrintedY, good_y, kNetRadius);
  EXPECT_EQ(cut.refusal.rfind("横の目盛は 72.0 mm から 108.0 mm", 0), 0u) << cut.refusal;
}

// A hand-edited record of the printed page cannot carry an infinity or a NaN into the settings:
// a value no printed page has is refused by name.
TEST(SolveCalibration, RefusesARecordNoPrintedPageHasNamingTheValue) {
  struct Case {
    const char* name;
    PrintedAxis printed;
    const char* refusal;
  };
  const auto with = [](auto change) {
    PrintedAxis printed = kPrintedX;
    change(printed);
    return printed;
  };
  const Case cases[] = {
      {"a margin of 1.7e308", with([](PrintedAxis& p) { p.margin = 1.7e308; }),
       "校正ページの記録にある左の余白 1.7e+308 は印刷したページの値になりません。"},
      {"an infinite sheet", with([](PrintedAxis& p) { p.sheet = HUGE_VAL; }),
       "校正ページの記録にある用紙の幅 inf は"},
      {"a NaN centre", with([](PrintedAxis& p) { p.centre = std::nan(""); }),
       "校正ページの記録にある中心 X nan は"},
      {"a centre beyond the scroll bar",
       with([](PrintedAxis& p) { p.centre = 20000 / kTwipsPerMillimetre; }),
       "校正ページの記録にある中心 X 20000 は"},
      {"a scale of 1e300", with([](PrintedAxis& p) { p.scale = 1e300; }),
       "校正ページの記録にある横の倍率 1e+300 は"},
      {"a rule longer than drawn", with([](PrintedAxis& p) { p.rule = 1e9; }),
       "校正ページの記録にある横の目盛 1e+09 は"},
      {"a NaN statement", with([](PrintedAxis& p) { p.stated = std::nan(""); }),
       "校正ページの記録にある十字（左端から）の位置 nan は"},
  };
  const double cross = kMargin + kCentreX;
  const MeasuredAxis good_y{kMargin + kCentreY, 100, kMargin + kCentreY};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calibration calibration =
        solve_calibration(c.printed, {cross, 100, cross}, kPrintedY, good_y, kNetRadius);
    EXPECT_EQ(calibration.refusal.rfind(c.refusal, 0), 0u) << calibration.refusal;
  }
}

// A page printed with a correction already: its rule was drawn longer, its cross further out.
TEST(SolveCalibration, CountsTheCorrectionThePageWasPrintedWith) {
  const double drawn = 1 / 0.96;
  const PrintedAxis x{kMargin, kCentreX, drawn, kA4Width, 100, kMargin + drawn * kCentreX};
  const PrintedAxis y{kMargin, kCentreY, drawn, kA4Height, 100, kMargin + drawn * kCentreY};
  // The 96 % printer, already corrected: the rules measure 100 mm and the crosses are true.
  const MeasuredAxis measured_x{0.96 * (kMargin + drawn * kCentreX), 100, kMargin + kCentreX};
  const MeasuredAxis measured_y{0.96 * (kMargin + drawn * kCentreY), 100, kMargin + kCentreY};
  const Calibration calibration = solve_calibration(x, measured_x, y, measured_y, kNetRadius);
  ASSERT_EQ(calibration.refusal, "");
  EXPECT_NEAR(calibration.x.scale, drawn, 1e-12);
  EXPECT_NEAR(calibration.y.scale, drawn, 1e-12);
}

// The calibration in force, checked on a page printed with it: readings within a twentieth of a
// millimetre of what the page stated keep it, files and centre, as they are.
TEST(SolveCalibration, KeepsACalibrationItsCheckPageConfirms) {
  const CalibratedAxis current_x{5600, 1 / 0.96, 2.0}, current_y{6900, 1 / 0.96, 3.0};
  const PrintedAxis x{kMargin, 5600 / kTwipsPerMillimetre, 1 / 0.96, kA4Width, 100, 0};
  const PrintedAxis y{kMargin, 6900 / kTwipsPerMillimetre, 1 / 0.96, kA4Height, 100, 0};
  // margin · 0.96 + centre + shift.
  const double expected_x = 0.96 * kMargin + 5600 / kTwipsPerMillimetre + 2.0;
  const double expected_y = 0.96 * kMargin + 6900 / kTwipsPerMillimetre + 3.0;
  EXPECT_NEAR(wanted_centre(x, current_x), expected_x, 1e-9);
  const double wanted_x = std::round(expected_x * 10) / 10;
  const double wanted_y = std::round(expected_y * 10) / 10;
  struct Case {
    const char* name;
    double cross_x, rule_x, wanted;
    bool confirmed;
  };
  const double cross = std::round(expected_x * 10) / 10;
  const Case cases[] = {
      {"as stated", cross, 100, wanted_x, true},
      {"a twentieth off", cross + 0.05, 99.95, wanted_x + 0.05, true},
      {"the cross a tenth off", cross + 0.1, 100, wanted_x, false},
      {"the rule a tenth off", cross, 100.1, wanted_x, false},
      {"the net wanted elsewhere", cross, 100, wanted_x + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calibration calibration = solve_calibration(
        x, {c.cross_x, c.rule_x, c.wanted}, y, {std::round(expected_y * 10) / 10, 100, wanted_y},
        kNetRadius, CurrentCalibration{current_x, current_y});
    ASSERT_EQ(calibration.refusal, "");
    EXPECT_EQ(calibration.confirmed, c.confirmed);
    EXPECT_EQ(calibration.y, current_y);
    if (c.confirmed) {
      EXPECT_EQ(calibration.x, current_x);
    }
  }
}

}  // namespace
}  // namespace wulff
