#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wulff {

// The number a box holds (UTF-8): the full-width forms a Japanese input method types count as
// their ASCII ones (see ascii_number_forms); then leading blanks (spaces, tabs) are skipped and
// the longest prefix that forms a decimal number (optional sign, digits, decimal point, exponent)
// is taken; 0 when there is none. Never inf, nan or hex; a value beyond the double range gives the
// largest finite double of its sign, one too small for it gives 0.
double read_number(std::string_view text);

// text (UTF-8) with the full-width digits, signs, point and exponent letters and the minus sign
// U+2212 replaced by their ASCII characters, and the ideographic space by a blank. Every other
// byte is kept as it is.
std::string ascii_number_forms(std::string_view text);

// Length of the longest prefix of text that forms a decimal number: an optional sign, digits
// with an optional decimal point and at least one digit, then an exponent (e or E, optional sign,
// digits) only when its digits are there. 0 when text does not begin with a number.
std::size_t decimal_number_length(std::string_view text);

// The value of a text that is wholly a decimal number (all of it counted by
// decimal_number_length), kept finite as read_number keeps it.
double decimal_number_value(std::string_view number);

// The value of a text (UTF-8) that is one decimal number from its first character to its last once
// its full-width forms are read as ASCII (see ascii_number_forms): "+３e2" and "300.0" hold 300.
// Nothing when anything else is there, even a blank, or the text is empty. Kept finite as
// read_number keeps it.
std::optional<double> whole_text_number(std::string_view text);

// The same when that value is also a whole number within int's range: "3e2" and "300.0" give 300;
// "300.5", "1e10" and "300 " give nothing.
std::optional<int> whole_number_value(std::string_view text);

}  // namespace wulff
