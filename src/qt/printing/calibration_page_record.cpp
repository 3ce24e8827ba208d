#include "qt/printing/calibration_page_record.h"

#include <QRectF>
#include <QSettings>
#include <array>
#include <cmath>

#include "qt/printing/user_settings.h"

namespace wulff {
namespace {

constexpr char kGroup[] = "calibration-page";
constexpr char kPrinter[] = "printer";

// The numbers of the record in this order.
constexpr std::array<const char*, 8> kNumbers{
    "margin-left", "margin-top", "sheet-width", "sheet-height",
    "pr-cnt-x",    "pr-cnt-y",   "scale-x",     "scale-y",
};

std::array<double, kNumbers.size()> numbers_of(const PrintedCalibrationPage& page) {
  return {page.margin_left, page.margin_top, page.sheet_width,  page.sheet_height,
          page.pr_cnt_x,    page.pr_cnt_y,   page.correction.x, page.correction.y};
}

}  // namespace

PrintedCalibrationPage printed_calibration_page(const QString& queue, const QPageLayout& layout,
                                                const PrinterSettings& settings,
                                                const std::optional<PageScale>& correction) {
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
  return {.printer = queue.toStdString(),
          .margin_left = margins.left(),
          .margin_top = margins.top(),
          .sheet_width = sheet.width(),
          .sheet_height = sheet.height(),
          .pr_cnt_x = settings.pr_cnt_x,
          .pr_cnt_y = settings.pr_cnt_y,
          .correction = correction.value_or(PageScale{})};
}

std::optional<PrintedCalibrationPage> last_calibration_page() {
  QSettings settings = user_settings();
  settings.beginGroup(kGroup);
  if (!settings.contains(kPrinter)) return std::nullopt;
  std::array<double, kNumbers.size()> numbers{};
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    bool ok = false;
    numbers[i] = settings.value(kNumbers[i]).toDouble(&ok);
    if (!ok || !std::isfinite(numbers[i])) return std::nullopt;
  }
  const auto [left, top, width, height, x, y, scale_x, scale_y] = numbers;
  // A hand-edited record that no page could have: the dialog reads the page as exported instead.
  if (left < 0 || top < 0 || width <= 0 || height <= 0 || scale_x <= 0 || scale_y <= 0) {
    return std::nullopt;
  }
  return PrintedCalibrationPage{settings.value(kPrinter).toString().toStdString(),
                                left,
                                top,
                                width,
                                height,
                                x,
                                y,
                                PageScale{scale_x, scale_y}};
}

void remember_calibration_page(const PrintedCalibrationPage& page) {
  QSettings settings = user_settings();
  settings.beginGroup(kGroup);
  settings.setValue(kPrinter, QString::fromStdString(page.printer));
  const auto numbers = numbers_of(page);
  for (std::size_t i = 0; i < kNumbers.size(); ++i) settings.setValue(kNumbers[i], numbers[i]);
}

}  // namespace wulff
