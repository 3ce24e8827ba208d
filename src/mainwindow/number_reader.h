#pragma once

#include <string_view>

namespace wulff {

// The number a box holds: leading blanks skipped, then the longest prefix that forms a decimal
// number (optional sign, digits, decimal point, exponent); 0 when there is none. Never inf, nan
// or hex; a value beyond the double range gives the largest finite double of its sign.
double read_number(std::string_view text);

}  // namespace wulff
