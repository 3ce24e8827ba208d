#pragma once

#include <string>

namespace wulff {

// The plain decimal text of a number as a text box shows it: up to 15 significant digits, no
// trailing zeros, a minus sign for negative values ("2", "0.5", "-1", "0.09").
std::string plain_decimal_text(double value);

// A number as Print writes it: one leading blank (a minus sign in its place when negative), the
// plain decimal text, one trailing blank (" 1 ", "-2 ").
std::string print_number_text(double value);

}  // namespace wulff
