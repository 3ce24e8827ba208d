#include "core/printing/calibration_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wulff {
namespace {

TEST(CalibrationFile, ReadsBackWhatItWritesExactly) {
  const std::vector<StoredCalibration> calibrations = {
      {{1, 1}, std::nullopt, ""},
      {{1.0 / 0.96, 100.0 / 99.37}, PrinterShift{2.0 - 0.96 * 3.3, -0.1}, "Office_Laser"},
      {{kLeastCorrection, kMostCorrection}, std::nullopt, "プリンター 2 階"},
      {{1, 1}, PrinterShift{-kMostShiftMillimetres, kMostShiftMillimetres}, ""},
      {{1.04, 0.98}, PrinterShift{1.5, -2}, "Lab", PrintCentre{5714, 7014}},
      {{1, 1}, std::nullopt, "", PrintCentre{0, 0}},
      {{1, 1}, std::nullopt, "", PrintCentre{kPrCntXMax, kPrCntYMax}},
  };
  for (const StoredCalibration& calibration : calibrations) {
    const std::string text = format_calibration(calibration);
    EXPECT_EQ(parse_calibration(text), calibration) << text;
  }
  EXPECT_EQ(format_calibration({{1.25, 0.9}, std::nullopt, "Lab"}),
            "scale-x 1.25\nscale-y 0.9\nprinter Lab\n");
  EXPECT_EQ(format_calibration({{1.25, 0.9}, PrinterShift{2, -3.5}, "Lab"}),
            "scale-x 1.25\nscale-y 0.9\nshift-x 2\nshift-y -3.5\nprinter Lab\n");
  EXPECT_EQ(
      format_calibration({{1.25, 0.9}, PrinterShift{2, -3.5}, "Lab", PrintCentre{5700, 7000}}),
      "scale-x 1.25\nscale-y 0.9\nshift-x 2\nshift-y -3.5\nprset-x 5700\nprset-y 7000\n"
      "printer Lab\n");
}

struct ParseCase {
  const char* name;
  std::string contents;
  std::optional<StoredCalibration> expected;
};

TEST(CalibrationFile, TakesOnlyWhatACalibrationGives) {
  const std::vector<ParseCase> cases = {
      {"CR LF and another order", "printer Lab\r\nscale-y 0.9\r\nscale-x 1.1\r\n",
       StoredCalibration{{1.1, 0.9}, std::nullopt, "Lab"}},
      {"no printer line and no last line end", "scale-x 1\nscale-y 1",
       StoredCalibration{{1, 1}, std::nullopt, ""}},
      {"blank lines", "\nscale-x 1\n\nscale-y 1\n\n", StoredCalibration{{1, 1}, std::nullopt, ""}},
      {"shifts in any order", "shift-y -3\nscale-x 1\nshift-x 2.5\nscale-y 1\n",
       StoredCalibration{{1, 1}, PrinterShift{2.5, -3}, ""}},
      {"one shift without the other", "scale-x 1\nscale-y 1\nshift-x 2\n", std::nullopt},
      {"a shift beyond any sheet", "scale-x 1\nscale-y 1\nshift-x 600\nshift-y 0\n", std::nullopt},
      {"a shift that is no number", "scale-x 1\nscale-y 1\nshift-x nan\nshift-y 0\n", std::nullopt},
      {"the centre in any order", "prset-y 7014\nscale-x 1\nprset-x 5714\nscale-y 1\n",
       StoredCalibration{{1, 1}, std::nullopt, "", PrintCentre{5714, 7014}}},
      {"one centre without the other", "scale-x 1\nscale-y 1\nprset-x 5700\n", std::nullopt},
      {"a centre beyond its scroll bar", "scale-x 1\nscale-y 1\nprset-x 10001\nprset-y 0\n",
       std::nullopt},
      {"a negative centre", "scale-x 1\nscale-y 1\nprset-x 0\nprset-y -1\n", std::nullopt},
      {"a centre in part twips", "scale-x 1\nscale-y 1\nprset-x 5700.5\nprset-y 7000\n",
       std::nullopt},
      {"a centre that is no number", "scale-x 1\nscale-y 1\nprset-x nan\nprset-y 7000\n",
       std::nullopt},
      {"an infinite centre", "scale-x 1\nscale-y 1\nprset-x 5700\nprset-y inf\n", std::nullopt},
      {"a centre with no value", "scale-x 1\nscale-y 1\nprset-x\nprset-y 7000\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"one scale", "scale-x 1\nprinter Lab\n", std::nullopt},
      {"a scale beyond a fifth", "scale-x 1.3\nscale-y 1\n", std::nullopt},
      {"a scale of 0", "scale-x 0\nscale-y 1\n", std::nullopt},
      {"not a number", "scale-x one\nscale-y 1\n", std::nullopt},
      {"letters after the number", "scale-x 1.02mm\nscale-y 1\n", std::nullopt},
      {"no value", "scale-x\nscale-y 1\n", std::nullopt},
      {"a control character in the printer's name", "scale-x 1\nscale-y 1\nprinter La\rb\r\n",
       std::nullopt},
      {"a line of some other file", "scale-x 1\nscale-y 1\n 15000  5700  7000\n", std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parse_calibration(c.contents), c.expected) << c.name;
}

}  // namespace
}  // namespace wulff
