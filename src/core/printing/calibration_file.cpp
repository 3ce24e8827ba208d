#include "core/printing/calibration_file.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace wulff {
namespace {

constexpr std::string_view kScaleX = "scale-x";
constexpr std::string_view kScaleY = "scale-y";
constexpr std::string_view kShiftX = "shift-x";
constexpr std::string_view kShiftY = "shift-y";
constexpr std::string_view kCentreX = "prset-x";
constexpr std::string_view kCentreY = "prset-y";
constexpr std::string_view kPrinter = "printer";

// Every digit the number needs to read back as the same value.
std::string number_text(double value) {
  char digits[32];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return std::string(digits, end);
}

std::optional<double> number_within(std::string_view text, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!(value >= least && value <= most)) return std::nullopt;
  return value;
}

// A whole number of twips as prset.dat's scroll bars hold it: digits alone, so that neither a
// fraction nor an infinity or a NaN can pass.
std::optional<int> twips_within(std::string_view text, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > most) return std::nullopt;
  return value;
}

std::optional<double> correction_of(std::string_view text) {
  return number_within(text, kLeastCorrection, kMostCorrection);
}

std::optional<double> shift_of(std::string_view text) {
  return number_within(text, -kMostShiftMillimetres, kMostShiftMillimetres);
}

// A print queue's name never holds a control character; one in the file is a damaged line, and a
// carriage return there would not read back the same.
bool is_queue_name(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

std::string format_calibration(const StoredCalibration& calibration) {
  std::string text = std::string(kScaleX) + ' ' + number_text(calibration.correction.x) + '\n' +
                     std::string(kScaleY) + ' ' + number_text(calibration.correction.y) + '\n';
  if (calibration.shift) {
    text += std::string(kShiftX) + ' ' + number_text(calibration.shift->x) + '\n' +
            std::string(kShiftY) + ' ' + number_text(calibration.shift->y) + '\n';
  }
  if (calibration.saved_centre) {
    text += std::string(kCentreX) + ' ' + std::to_string(calibration.saved_centre->x) + '\n' +
            std::string(kCentreY) + ' ' + std::to_string(calibration.saved_centre->y) + '\n';
  }
  return text + std::string(kPrinter) + ' ' + calibration.printer + '\n';
}

std::optional<StoredCalibration> parse_calibration(std::string_view contents) {
  std::optional<double> x, y, shift_x, shift_y;
  std::optional<int> centre_x, centre_y;
  std::string printer;
  while (!contents.empty()) {
    const std::size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t blank = line.find(' ');
    const std::string_view key = line.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (key == kScaleX) {
      x = correction_of(value);
      if (!x) return std::nullopt;
    } else if (key == kScaleY) {
      y = correction_of(value);
      if (!y) return std::nullopt;
    } else if (key == kShiftX) {
      shift_x = shift_of(value);
      if (!shift_x) return std::nullopt;
    } else if (key == kShiftY) {
      shift_y = shift_of(value);
      if (!shift_y) return std::nullopt;
    } else if (key == kCentreX) {
      centre_x = twips_within(value, kPrCntXMax);
      if (!centre_x) return std::nullopt;
    } else if (key == kCentreY) {
      centre_y = twips_within(value, kPrCntYMax);
      if (!centre_y) return std::nullopt;
    } else if (key == kPrinter) {
      if (!is_queue_name(value)) return std::nullopt;
      printer = value;
    } else {
      return std::nullopt;
    }
  }
  if (!x || !y || shift_x.has_value() != shift_y.has_value() ||
      centre_x.has_value() != centre_y.has_value()) {
    return std::nullopt;
  }
  std::optional<PrinterShift> shift;
  if (shift_x) shift = PrinterShift{*shift_x, *shift_y};
  std::optional<PrintCentre> centre;
  if (centre_x) centre = PrintCentre{*centre_x, *centre_y};
  return StoredCalibration{{*x, *y}, shift, printer, centre};
}

bool goes_with(const StoredCalibration& calibration, const PrinterSettings& settings) {
  return !calibration.saved_centre || calibration.saved_centre == print_centre_of(settings);
}

}  // namespace wulff
