#include "core/printing/printer_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wulff {
namespace {

constexpr char kDefaultLine[] = " 15000         5700          7000 \r\n";

struct ParseCase {
  const char* name;
  std::string contents;
  std::optional<PrinterSettings> expected;
};

TEST(ParsePrinterSettings, TakesTheFirstThreeNumbersWithinTheirRanges) {
  const std::vector<ParseCase> cases = {
      {"the written line", kDefaultLine, PrinterSettings{15000, 5700, 7000}},
      {"commas", "15000,5700,7000", PrinterSettings{15000, 5700, 7000}},
      {"three lines", "15000\r\n5700\n7000\r\n", PrinterSettings{15000, 5700, 7000}},
      {"blanks and tabs", "\t 100 \t 200   300  ", PrinterSettings{100, 200, 300}},
      {"runs of separators", ",,1,, 2 ,\r\n3", PrinterSettings{1, 2, 3}},
      {"more than three", "1 2 3 4 x", PrinterSettings{1, 2, 3}},
      {"exponents", "1e3 5.7E3 +7e3", PrinterSettings{1000, 5700, 7000}},
      {"full-width digits, as the window's boxes take them", "１５０００ 5700 7000",
       PrinterSettings{15000, 5700, 7000}},
      {"ideographic space inside a value", "15000\u3000 5700 7000", std::nullopt},
      {"limits of the ranges", "32767 10000 30000", PrinterSettings{32767, 10000, 30000}},
      {"fraction", "15000.5 5700 7000", PrinterSettings{15000.5, 5700, 7000}},
      {"half rounding down to even", "32766.5 10000.5 0", PrinterSettings{32766.5, 10000.5, 0}},
      {"small negative rounding to 0", "-0.5 0 0", PrinterSettings{-0.5, 0, 0}},
      {"half rounding up to even beyond the range", "32767.5 0 0", std::nullopt},
      {"x beyond its range", "15000 12000 7000", std::nullopt},
      {"beyond 16 bits", "40000 5700 7000", std::nullopt},
      {"y beyond its range", "0 0 30001", std::nullopt},
      {"negative", "15000 -1 7000", std::nullopt},
      {"overflowing number", "1e400 0 0", std::nullopt},
      {"letters", "abc 5700 7000", std::nullopt},
      {"letters after a number", "15000x 5700 7000", std::nullopt},
      {"exponent without digits", "1e 5700 7000", std::nullopt},
      {"inf", "inf 0 0", std::nullopt},
      {"nan", "0 nan 0", std::nullopt},
      {"hex", "0 0 0x10", std::nullopt},
      {"fewer than three", "15000 5700", std::nullopt},
      {"only separators", " ,\r\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_printer_settings(c.contents), c.expected);
  }
}

// What editors put around the line: a UTF-8 byte order mark in front and DOS Ctrl-Z marks at the
// end are skipped; anything else of theirs leaves the file unreadable.
TEST(ParsePrinterSettings, SkipsAByteOrderMarkInFrontAndCtrlZAtTheEnd) {
  using namespace std::string_literals;
  const std::vector<ParseCase> cases = {
      {"UTF-8 byte order mark", "\xEF\xBB\xBF"s + kDefaultLine, PrinterSettings{15000, 5700, 7000}},
      {"byte order mark before a blank", "\xEF\xBB\xBF 1 2 3", PrinterSettings{1, 2, 3}},
      {"Ctrl-Z after the line end", kDefaultLine + "\x1A"s, PrinterSettings{15000, 5700, 7000}},
      {"Ctrl-Z in place of the line end", "1 2 3\x1A", PrinterSettings{1, 2, 3}},
      {"several Ctrl-Z", "1 2 3\r\n\x1A\x1A", PrinterSettings{1, 2, 3}},
      {"both", "\xEF\xBB\xBF"s + "1,2,3\n\x1A", PrinterSettings{1, 2, 3}},
      {"only a byte order mark and Ctrl-Z", "\xEF\xBB\xBF\x1A", std::nullopt},
      {"two byte order marks",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "1 2 3",
       std::nullopt},
      {"byte order mark after a blank",
       " \xEF\xBB\xBF"
       "1 2 3",
       std::nullopt},
      {"half a byte order mark",
       "\xEF\xBB"
       "1 2 3",
       std::nullopt},
      {"Ctrl-Z inside a number",
       "1 2\x1A"
       "0 3",
       std::nullopt},
      {"Ctrl-Z before the last number",
       "1 2 \x1A"
       "3",
       std::nullopt},
      {"Ctrl-Z in front",
       "\x1A"
       "1 2 3",
       std::nullopt},
      {"UTF-16LE",
       "\xFF\xFE"
       "1\0 \0"
       "2\0 \0"
       "3\0"s,
       std::nullopt},
      {"UTF-16BE",
       "\xFE\xFF\0"
       "1\0 \0"
       "2\0 \0"
       "3"s,
       std::nullopt},
      {"NUL after the line", "1 2 3\0"s, std::nullopt},
      {"NUL bytes only", std::string(36, '\0'), std::nullopt},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_printer_settings(c.contents), c.expected);
  }
}

TEST(WholeTokensOf, DropsTheTokenTheCutMayHaveSplit) {
  EXPECT_EQ(whole_tokens_of("1 2 300"), "1 2 ");
  EXPECT_EQ(whole_tokens_of("1,2,3,"), "1,2,3,");
  EXPECT_EQ(whole_tokens_of("12345"), "");
}

TEST(FormatPrinterSettings, WritesFourteenCharacterZones) {
  EXPECT_EQ(format_printer_settings(kDefaultPrinterSettings), kDefaultLine);
  EXPECT_EQ(format_printer_settings({-5, -1, -2}),
            "-5 " + std::string(11, ' ') + "-1 " + std::string(11, ' ') + "-2 \r\n");
  // A text ending exactly on a zone boundary moves on to the following one.
  EXPECT_EQ(format_printer_settings({123456789012, 1.5, 0}),
            " 123456789012 " + std::string(14, ' ') + " 1.5 " + std::string(9, ' ') + " 0 \r\n");
  EXPECT_EQ(format_printer_settings({-1234567890123.5, 0, 0}),
            "-1234567890123.5 " + std::string(11, ' ') + " 0 " + std::string(11, ' ') + " 0 \r\n");
}

TEST(FormatPrinterSettings, ReadsBackWhatItWrites) {
  // The last ones need more than Print's 15 digits: with 15 the first would read back as 32767.5,
  // which rounds out of range.
  const PrinterSettings settings[] = {kDefaultPrinterSettings,
                                      {0, 0, 0},
                                      {32767, 10000, 30000},
                                      {15000.5, 5700.25, 0.1},
                                      {32767.49999999999, 1.0 / 3, 29999.999999999996}};
  for (const PrinterSettings& s : settings) {
    SCOPED_TRACE(format_printer_settings(s));
    EXPECT_EQ(parse_printer_settings(format_printer_settings(s)), s);
  }
}

TEST(ScrollBarValue, RoundsHalvesToEven) {
  EXPECT_EQ(scroll_bar_value(0.5), 0);
  EXPECT_EQ(scroll_bar_value(1.5), 2);
  EXPECT_EQ(scroll_bar_value(2.5), 2);
  EXPECT_EQ(scroll_bar_value(-0.5), 0);
  EXPECT_EQ(scroll_bar_value(7000.4999), 7000);
  EXPECT_EQ(scroll_bar_value(32766.5), 32766);
  EXPECT_EQ(scroll_bar_value(-32767.5), -32768);
}

}  // namespace
}  // namespace wulff
