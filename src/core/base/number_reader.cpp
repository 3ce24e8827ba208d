#include "core/base/number_reader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace wulff {
namespace {

// What a Japanese input method types for a number, each three bytes in UTF-8, and the ASCII
// character it stands for; the last is the ideographic space.
constexpr std::pair<std::string_view, char> kWideForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'},     {"５", '5'},
    {"６", '6'}, {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'},     {"－", '-'},
    {"−", '-'},  {"．", '.'}, {"ｅ", 'e'}, {"Ｅ", 'E'}, {"\u3000", ' '},
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

std::size_t digits_from(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - pos;
}

// Whether a number that from_chars found out of range is too large rather than too small: its
// decimal order (the power of ten of its first significant digit, plus one) is then positive.
// The exponent is summed with saturation, so any length of digits is safe.
bool exceeds_range(std::string_view number) {
  std::size_t pos = is_sign(number[0]) ? 1 : 0;
  long order = 0;
  bool significant = false;
  for (; pos < number.size() && is_digit(number[pos]); ++pos) {
    significant = significant || number[pos] != '0';
    if (significant) ++order;
  }
  if (pos < number.size() && number[pos] == '.') {
    for (++pos; pos < number.size() && is_digit(number[pos]); ++pos) {
      if (significant) continue;
      significant = number[pos] != '0';
      if (!significant) --order;
    }
  }
  if (pos < number.size()) {  // the exponent
    ++pos;
    const bool negative = number[pos] == '-';
    if (is_sign(number[pos])) ++pos;
    constexpr long kSaturated = 1'000'000'000;
    long exponent = 0;
    for (; pos < number.size(); ++pos) {
      exponent = std::min(kSaturated, exponent * 10 + (number[pos] - '0'));
    }
    order += negative ? -exponent : exponent;
  }
  return order > 0;
}

}  // namespace

std::size_t decimal_number_length(std::string_view text) {
  std::size_t pos = !text.empty() && is_sign(text[0]) ? 1 : 0;
  const std::size_t whole_digits = digits_from(text, pos);
  pos += whole_digits;
  std::size_t fraction_digits = 0;
  if (pos < text.size() && text[pos] == '.') {
    fraction_digits = digits_from(text, pos + 1);
    // A point counts only with digits on one side of it.
    if (whole_digits + fraction_digits > 0) pos += 1 + fraction_digits;
  }
  if (whole_digits + fraction_digits == 0) return 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && is_sign(text[exponent])) ++exponent;
    const std::size_t exponent_digits = digits_from(text, exponent);
    if (exponent_digits > 0) pos = exponent + exponent_digits;
  }
  return pos;
}

double decimal_number_value(std::string_view number) {
  const bool negative = number[0] == '-';
  // from_chars takes a minus sign but no plus sign.
  if (number[0] == '+') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (!exceeds_range(number)) return 0;
    return negative ? -DBL_MAX : DBL_MAX;
  }
  return value;
}

std::string ascii_number_forms(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  while (!text.empty()) {
    const auto wide =
        std::find_if(std::begin(kWideForms), std::end(kWideForms),
                     [text](const auto& form) { return text.starts_with(form.first); });
    const bool found = wide != std::end(kWideForms);
    ascii += found ? wide->second : text.front();
    text.remove_prefix(found ? wide->first.size() : 1);
  }
  return ascii;
}

std::optional<double> whole_text_number(std::string_view text) {
  const std::string ascii = ascii_number_forms(text);
  if (ascii.empty() || decimal_number_length(ascii) != ascii.size()) return std::nullopt;
  return decimal_number_value(ascii);
}

std::optional<int> whole_number_value(std::string_view text) {
  const std::optional<double> number = whole_text_number(text);
  if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min() ||
      *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

double read_number(std::string_view wide_text) {
  const std::string ascii = ascii_number_forms(wide_text);
  std::string_view text = ascii;
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  const std::size_t length = decimal_number_length(text);
  return length == 0 ? 0 : decimal_number_value(text.substr(0, length));
}

}  // namespace wulff
