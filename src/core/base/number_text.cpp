#include "core/base/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace wulff {

std::string plain_decimal_text(double value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  const auto result =
      std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::string print_number_text(double value) {
  std::string text = plain_decimal_text(value);
  if (!std::signbit(value) || value == 0) text.insert(text.begin(), ' ');
  text.push_back(' ');
  return text;
}

std::string fixed_decimal_text(double value, int decimals) {
  std::array<char, 352> text{};  // room for DBL_MAX's 309 digits and the decimals
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

std::string millimetre_text(double millimetres) { return fixed_decimal_text(millimetres, 1); }

std::string percent_text(double scale) { return fixed_decimal_text(scale * 100, 2) + " %"; }

}  // namespace wulff
