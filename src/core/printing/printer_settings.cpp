#include "core/printing/printer_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "core/base/drawing_surface.h"
#include "core/base/number_reader.h"
#include "core/base/stereo_state.h"

namespace wulff {
namespace {

constexpr std::string_view kSeparators = " ,\t\r\n";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char kDosEndOfFile = '\x1A';

// The text as an editor meant it: Windows editors may put a byte order mark in front of UTF-8,
// DOS editors end a file with Ctrl-Z, after the line end or in place of it.
std::string_view text_of(std::string_view contents) {
  if (contents.starts_with(kUtf8ByteOrderMark)) contents.remove_prefix(kUtf8ByteOrderMark.size());
  const std::size_t last = contents.find_last_not_of(kDosEndOfFile);
  return contents.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Nearest integer, halves to even (the default rounding mode), as a double so that values far
// outside any integer type can still be compared.
double rounded_half_even(double value) { return std::nearbyint(value); }

// Within 0..highest once rounded; every such value fits a 16-bit integer.
bool fits_scroll_bar(double value, int highest) {
  const double rounded = rounded_half_even(value);
  return rounded >= 0 && rounded <= highest;
}

// A value as Print writes it, a blank (or the minus sign) before and a blank after, but with all
// the digits it needs to read back unchanged: Print's 15 would turn a hand-edited
// 32767.49999999999 into 32767.5, which rounds out of range and spoils the file.
std::string settings_number_text(double value) {
  if (value == 0) value = 0;  // no "-0"
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  std::string text = std::signbit(value) ? "" : " ";
  text.append(digits, end);
  text.push_back(' ');
  return text;
}

void pad_to_next_zone(std::string& line) {
  line.resize((line.size() / kPrintZoneChars + 1) * kPrintZoneChars, ' ');
}

}  // namespace

std::optional<PrinterSettings> parse_printer_settings(std::string_view contents) {
  const std::string_view text = text_of(contents);
  std::array<double, 3> values{};
  std::size_t pos = 0;
  for (double& value : values) {
    const std::size_t start = text.find_first_not_of(kSeparators, pos);
    if (start == std::string_view::npos) return std::nullopt;
    pos = std::min(text.find_first_of(kSeparators, start), text.size());
    const std::string_view token = text.substr(start, pos - start);
    const std::optional<double> number = whole_text_number(token);
    if (!number) return std::nullopt;
    value = *number;
  }
  const PrinterSettings settings{values[0], values[1], values[2]};
  if (!fits_scroll_bar(settings.Limit_r, kLimitRMax) ||
      !fits_scroll_bar(settings.pr_cnt_x, kPrCntXMax) ||
      !fits_scroll_bar(settings.pr_cnt_y, kPrCntYMax)) {
    return std::nullopt;
  }
  return settings;
}

std::string_view whole_tokens_of(std::string_view partial_contents) {
  const std::size_t last_separator = partial_contents.find_last_of(kSeparators);
  return last_separator == std::string_view::npos ? std::string_view{}
                                                  : partial_contents.substr(0, last_separator + 1);
}

std::string format_printer_settings(const PrinterSettings& settings) {
  std::string line = settings_number_text(settings.Limit_r);
  pad_to_next_zone(line);
  line += settings_number_text(settings.pr_cnt_x);
  pad_to_next_zone(line);
  line += settings_number_text(settings.pr_cnt_y);
  line += "\r\n";
  return line;
}

int scroll_bar_value(double value) { return static_cast<int>(rounded_half_even(value)); }

std::optional<PrintCentre> print_centre_of(const PrinterSettings& settings) {
  if (!fits_scroll_bar(settings.pr_cnt_x, kPrCntXMax) ||
      !fits_scroll_bar(settings.pr_cnt_y, kPrCntYMax)) {
    return std::nullopt;
  }
  return PrintCentre{scroll_bar_value(settings.pr_cnt_x), scroll_bar_value(settings.pr_cnt_y)};
}

PrinterSettings printer_settings_of(const StereoState& state) {
  return {state.Limit_r, state.pr_cnt_x, state.pr_cnt_y};
}

void set_printer_settings(StereoState& state, const PrinterSettings& settings) {
  state.Limit_r = settings.Limit_r;
  state.pr_cnt_x = settings.pr_cnt_x;
  state.pr_cnt_y = settings.pr_cnt_y;
}

}  // namespace wulff
