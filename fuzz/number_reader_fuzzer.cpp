// Checks read_number on any text: the result is always finite, and it is the value strtod gives
// for the same decimal prefix of the text with its full-width forms made ASCII, except that an
// overflow is capped and an underflow gives 0.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/number_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const double value = wulff::read_number(input);
  const std::string ascii = wulff::ascii_number_forms(input);
  const std::string_view text = ascii;
  if (!std::isfinite(value)) std::abort();

  const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
  const std::size_t length = wulff::decimal_number_length(text.substr(start));
  if (start + length > text.size()) std::abort();
  if (length == 0) {
    if (value != 0) std::abort();
    return 0;
  }
  // The grammar has no hex, inf or nan, so strtod (C locale) reads the same prefix.
  const std::string prefix(text.substr(start, length));
  const double expected = std::strtod(prefix.c_str(), nullptr);
  const bool capped = std::isinf(expected) && value == std::copysign(DBL_MAX, expected);
  const bool flushed = value == 0 && std::fabs(expected) < DBL_MIN;
  if (value != expected && !capped && !flushed) std::abort();
  return 0;
}
