#include "support/calibration_marks.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace wulff {
namespace {

constexpr double kMmPerInch = 25.4;
// Pixels a quarter dark or more belong to a stroke, so that a stroke thinner than a pixel, which
// an antialiasing renderer spreads over two lines of pixels, still makes one unbroken run.
constexpr int kDarkBelow = 192;
constexpr int kWhite = 255;

// The page's own lengths, in its millimetres, which a printer's scale turns into the printed
// "unit" measured here as a hundredth of the rule.
constexpr double kRuleUnits = 100;
constexpr double kCentimetreTickUnits = 4;
// Cross arms are 5 mm and rules 100 mm; anything with arms as long as a quarter of its rules is
// some other figure, such as a net's equator crossing its central meridian.
constexpr double kLongestArmPerRule = 0.25;

// The longest unbroken line of dark pixels along a row or a column; `line` is that row or
// column, `first` and `last` the pixels where the run starts and ends.
struct Run {
  int line = 0;
  int first = 0;
  int last = -1;
  int length() const { return last - first + 1; }
};

Run longest_run_in_rows(const QImage& page) {
  Run best;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* row = page.constScanLine(y);
    int start = 0;
    for (int x = 0; x <= page.width(); ++x) {
      if (x < page.width() && row[x] < kDarkBelow) continue;
      if (x - start > best.length()) best = {y, start, x - 1};
      start = x + 1;
    }
  }
  return best;
}

// Row by row, so the image is read in its memory order, with each column's run so far.
Run longest_run_in_columns(const QImage& page) {
  std::vector<int> start(page.width(), 0);
  Run best;
  for (int y = 0; y <= page.height(); ++y) {
    const uchar* row = y < page.height() ? page.constScanLine(y) : nullptr;
    for (int x = 0; x < page.width(); ++x) {
      if (row != nullptr && row[x] < kDarkBelow) continue;
      if (y - start[x] > best.length()) best = {x, start[x], y - 1};
      start[x] = y + 1;
    }
  }
  return best;
}

enum class Axis { x, y };

// The ink-weighted mean position along the axis, in pixels from the page's edge, of the pixels
// inside the window: the middle of the one stroke that crosses it, across all of the window's
// lines so that the rasteriser's rounding on each averages out. None when the window is blank.
std::optional<double> stroke_middle(const QImage& page, QRect window, Axis axis) {
  window &= page.rect();
  if (window.isEmpty()) return std::nullopt;
  double ink = 0, moment = 0;
  for (int y = window.top(); y <= window.bottom(); ++y) {
    const uchar* row = page.constScanLine(y);
    for (int x = window.left(); x <= window.right(); ++x) {
      const double weight = kWhite - row[x];
      ink += weight;
      moment += weight * ((axis == Axis::x ? x : y) + 0.5);
    }
  }
  if (ink == 0) return std::nullopt;
  return moment / ink;
}

// A window from pixel positions given as real numbers, rounded outwards.
QRect window_between(double left, double top, double right, double bottom) {
  return QRect(QPoint(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
               QPoint(static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))));
}

}  // namespace

std::optional<CalibrationMarks> find_calibration_marks(const QImage& image, double dpi) {
  const QImage page = image.convertToFormat(QImage::Format_Grayscale8);
  // The left arm with the rule going right, and the upper arm with the rule going down.
  const Run across = longest_run_in_rows(page);
  const Run down = longest_run_in_columns(page);
  const int x = down.line, y = across.line;
  if (x <= across.first || x >= across.last || y <= down.first || y >= down.last) {
    return std::nullopt;
  }
  const double left_arm = x - across.first, right_rule = across.last - x;
  const double upper_arm = y - down.first, lower_rule = down.last - y;
  if (left_arm > kLongestArmPerRule * right_rule || upper_arm > kLongestArmPerRule * lower_rule) {
    return std::nullopt;
  }

  // Each stroke is measured where nothing else comes within half a unit of it: the arms away
  // from their round ends and from the other stroke, the last ticks away from their rules' lines
  // and from the ticks a unit before them.
  const double unit = (right_rule + lower_rule) / (2 * kRuleUnits);
  const double tick_from = 0.5, tick_to = kCentimetreTickUnits - 0.5;
  const std::optional<double> cross_y = stroke_middle(
      page, window_between(across.first + unit, y - unit / 2, x - unit, y + unit / 2), Axis::y);
  const std::optional<double> cross_x = stroke_middle(
      page, window_between(x - unit / 2, down.first + unit, x + unit / 2, y - unit), Axis::x);
  const std::optional<double> right_end =
      stroke_middle(page,
                    window_between(across.last - unit / 2, y - tick_to * unit,
                                   across.last + unit / 2, y - tick_from * unit),
                    Axis::x);
  const std::optional<double> lower_end =
      stroke_middle(page,
                    window_between(x - tick_to * unit, down.last - unit / 2, x - tick_from * unit,
                                   down.last + unit / 2),
                    Axis::y);
  if (!cross_x || !cross_y || !right_end || !lower_end) return std::nullopt;

  const double mm_per_pixel = kMmPerInch / dpi;
  return CalibrationMarks{.cross_x_mm = *cross_x * mm_per_pixel,
                          .cross_y_mm = *cross_y * mm_per_pixel,
                          .right_rule_mm = (*right_end - *cross_x) * mm_per_pixel,
                          .down_rule_mm = (*lower_end - *cross_y) * mm_per_pixel};
}

}  // namespace wulff
