#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/printer_defaults.h"

namespace wulff {

struct StereoState;

// The three printer settings in twips, in the order of prset.dat.
struct PrinterSettings {
  double Limit_r;
  double pr_cnt_x;
  double pr_cnt_y;
  friend bool operator==(const PrinterSettings&, const PrinterSettings&) = default;
};

// The print centre as its scroll bars hold it: pr_cnt_x and pr_cnt_y in whole twips.
struct PrintCentre {
  int x;
  int y;
  friend bool operator==(const PrintCentre&, const PrintCentre&) = default;
};

inline constexpr PrinterSettings kDefaultPrinterSettings{kDefaultLimitR, kDefaultPrintCentreX,
                                                         kDefaultPrintCentreY};
inline constexpr char kPrinterSettingsFileName[] = "prset.dat";

// Largest value of each setting's scroll bar (the smallest is 0).
inline constexpr int kLimitRMax = 32767;
inline constexpr int kPrCntXMax = 10000;
inline constexpr int kPrCntYMax = 30000;

// Reads the first three numbers of a settings file (separated by blanks, tabs, commas or line
// ends; each must be wholly a decimal number, as whole_text_number reads it). A UTF-8 byte order
// mark in front and Ctrl-Z marks at the end, as some editors write them, are skipped. Nothing when
// there are fewer than three, one is not a number, or one rounds (halves to even) outside its
// scroll bar's range.
std::optional<PrinterSettings> parse_printer_settings(std::string_view contents);

// The beginning of a file read only in part, cut after its last separator so that a number
// split by the cut is not taken for a shorter one.
std::string_view whole_tokens_of(std::string_view partial_contents);

// The file's one line: each value with a leading blank (or minus sign) and a trailing blank,
// the first two padded to the next 14-character zone, then CR LF. Whole numbers read as Print
// writes them; a fraction gets every digit it needs to read back as the same value.
std::string format_printer_settings(const PrinterSettings& settings);

// A value rounded to the nearest integer, halves to the even neighbour, as a scroll bar takes it.
// The value must round into the 16-bit range, as every value parse_printer_settings gives does.
int scroll_bar_value(double value);

// The settings' centre rounded as its scroll bars take it; nothing when a value is not a number
// or rounds outside its scroll bar's range.
std::optional<PrintCentre> print_centre_of(const PrinterSettings& settings);

PrinterSettings printer_settings_of(const StereoState& state);
void set_printer_settings(StereoState& state, const PrinterSettings& settings);

}  // namespace wulff
