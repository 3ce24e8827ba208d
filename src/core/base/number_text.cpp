#include "core/base/number_text.h"

#include <charconv>
#include <cmath>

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

}  // namespace wulff
