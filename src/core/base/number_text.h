#pragma once

#include <string>

namespace wulff {

// The plain decimal text of a number as a text box shows it: up to 15 significant digits, no
// trailing zeros, a minus sign for negative values ("2", "0.5", "-1", "0.09").
std::string plain_decimal_text(double value);

// A number as Print writes it: one leading blank (a minus sign in its place when negative), the
// plain decimal text, one trailing blank (" 1 ", "-2 ").
std::string print_number_text(double value);

// A number with the given count of decimals, rounded as printf rounds: (12.34, 1) gives "12.3".
std::string fixed_decimal_text(double value, int decimals);

// Millimetres to a tenth, as a ruler is read: "12.3"; the sentence names the unit.
std::string millimetre_text(double millimetres);

// A scale as a percentage to a hundredth: 0.96 gives "96.00 %".
std::string percent_text(double scale);

}  // namespace wulff
