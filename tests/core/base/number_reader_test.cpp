#include "core/base/number_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>
#include <vector>

namespace wulff {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  double expected;
};

TEST(ReadNumber, TakesTheLongestDecimalPrefix) {
  const std::string zeros(500, '0');
  const std::vector<ReadCase> cases = {
      {"plain", "7.5", 7.5},
      {"trailing letters", "  7.5x", 7.5},
      {"letter first", "abc", 0},
      {"negative", "-3", -3},
      {"plus sign", "+2", 2},
      {"no whole digits", ".5", 0.5},
      {"no fraction digits", "5.", 5},
      {"second point ends it", "1.5.5", 1.5},
      {"lone point", ".", 0},
      {"lone sign", "-", 0},
      {"sign then blank", "- 3", 0},
      {"blank ends it", "1 2", 1},
      {"exponent", "1e3", 1000},
      {"negative exponent", "2E-2", 0.02},
      {"exponent without digits", "1e", 1},
      {"exponent sign without digits", "1e+", 1},
      {"overflow", "1e400", DBL_MAX},
      {"negative overflow", "-1e400", -DBL_MAX},
      {"huge exponent", "1e99999999999999999999", DBL_MAX},
      {"underflow", "1e-400", 0},
      {"overflow from digits despite a negative exponent", "1" + zeros + "e-100", DBL_MAX},
      {"underflow from zeros despite a positive exponent", "0." + zeros + "1e100", 0},
      {"inf", "inf", 0},
      {"nan", "nan", 0},
      {"signed inf", "-inf", 0},
      {"hex", "0x10", 0},
      {"empty", "", 0},
      {"above the cap", "25", 25},
      {"blanks and line end around", "\t 7.5 \r\n", 7.5},
      {"a line end is not a leading blank", "\r\n7.5", 0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_number(c.text), c.expected);
  }
}

// An input method's full-width forms read as their ASCII ones; everything else stays as the
// reader takes it.
TEST(ReadNumber, ReadsFullWidthFormsAsTheirAsciiOnes) {
  const std::vector<ReadCase> cases = {
      {"digits", "１５", 15},
      {"all ten digits", "０１２３４５６７８９", 123456789},
      {"full-width minus", "－３", -3},
      {"minus sign", "−３", -3},
      {"full-width plus", "＋２", 2},
      {"full-width blank leads", "\u3000７．５", 7.5},
      {"full-width blank ends it", "１\u3000２", 1},
      {"full-width exponent", "２Ｅ－２", 0.02},
      {"small full-width e mixed with ASCII", "１e2", 100},
      {"mixed widths", "1５.２5", 15.25},
      {"full-width letters are not numbers", "ａ１", 0},
      {"full-width comma ends it", "１，５", 1},
      {"other wide blank is not a blank", "\u2003１", 0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_number(c.text), c.expected);
  }
  EXPECT_EQ(ascii_number_forms("Ｍ１５ｃｍ"), "Ｍ15ｃｍ");
}

TEST(DecimalNumberLength, StopsWhereTheNumberEnds) {
  EXPECT_EQ(decimal_number_length("-1.5e+3,"), 7u);
  EXPECT_EQ(decimal_number_length("1e"), 1u);
  EXPECT_EQ(decimal_number_length(" 1"), 0u);
  EXPECT_EQ(decimal_number_length("+.e1"), 0u);
}

// The one rule for a text that must be a number and nothing else (a command-line option, the
// resolution box, a prset.dat value): the whole text, full-width forms read as ASCII.
TEST(WholeNumberValue, TakesTextThatIsOneWholeNumberAndNothingElse) {
  const struct {
    const char* name;
    std::string text;
    std::optional<double> number;
    std::optional<int> whole;
  } cases[] = {
      {"digits", "300", 300, 300},
      {"plus sign", "+300", 300, 300},
      {"negative", "-5", -5, -5},
      {"exponent", "3e2", 300, 300},
      {"point and zero", "300.0", 300, 300},
      {"point alone", "300.", 300, 300},
      {"fraction made whole by its exponent", "2.5e1", 25, 25},
      {"full width", "＋３Ｅ２", 300, 300},
      {"minus sign U+2212", "−５", -5, -5},
      {"negative zero", "-0", 0, 0},
      {"fraction", "72.5", 72.5, std::nullopt},
      {"beyond int", "3e9", 3e9, std::nullopt},
      {"largest int", "2147483647", 2147483647, 2147483647},
      {"below the smallest int", "-2147483649", -2147483649.0, std::nullopt},
      {"overflow kept finite", "1e400", DBL_MAX, std::nullopt},
      {"blank before", " 300", std::nullopt, std::nullopt},
      {"blank after", "300 ", std::nullopt, std::nullopt},
      {"ideographic space after", "３０\u3000", std::nullopt, std::nullopt},
      {"letters after", "300dpi", std::nullopt, std::nullopt},
      {"exponent without digits", "3e", std::nullopt, std::nullopt},
      {"sign alone", "+", std::nullopt, std::nullopt},
      {"hex", "0x10", std::nullopt, std::nullopt},
      {"inf", "inf", std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(whole_text_number(c.text), c.number);
    EXPECT_EQ(whole_number_value(c.text), c.whole);
  }
}

}  // namespace
}  // namespace wulff
