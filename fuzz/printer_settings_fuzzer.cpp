// Checks the settings file on any contents: a parse either fails or gives three values whose
// scroll-bar values lie in their ranges, and writing them reads back the very same values. An
// editor's byte order mark in front and Ctrl-Z at the end change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/printing/printer_settings.h"

namespace {

void check_scroll_bar(double value, int highest) {
  const int position = wulff::scroll_bar_value(value);
  if (position < 0 || position > highest) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const std::string_view whole = wulff::whole_tokens_of(contents);
  if (contents.substr(0, whole.size()) != whole) std::abort();

  const std::optional<wulff::PrinterSettings> settings = wulff::parse_printer_settings(contents);
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (!contents.starts_with(byte_order_mark)) {
    const std::string marked = std::string(byte_order_mark) + std::string(contents) + "\x1A";
    if (wulff::parse_printer_settings(marked) != settings) std::abort();
  }
  if (!settings) return 0;
  check_scroll_bar(settings->Limit_r, wulff::kLimitRMax);
  check_scroll_bar(settings->pr_cnt_x, wulff::kPrCntXMax);
  check_scroll_bar(settings->pr_cnt_y, wulff::kPrCntYMax);

  const std::string line = wulff::format_printer_settings(*settings);
  if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n") std::abort();
  // Equal values have equal scroll-bar values.
  if (wulff::parse_printer_settings(line) != settings) std::abort();
  return 0;
}
