// The ruler on calibration figures drawn here, where only the figure decides what it finds.

#include "support/calibration_marks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <optional>

namespace wulff {
namespace {

constexpr double kDpi = 200;
constexpr double kMmPerInch = 25.4;
constexpr double kCrossXMm = 30.3, kCrossYMm = 40.7;
constexpr double kToleranceMm = 0.1;
// The page's pen, a printer pixel at 300 dpi: two thirds of a pixel here, so antialiasing spreads
// each stroke over two lines of pixels.
constexpr double kStrokeMm = kMmPerInch / 300;

struct Figure {
  double arm_mm;       // the cross's arms either side of its centre
  bool has_end_ticks;  // the centimetre ticks at the rules' far ends
};

// A small sheet with the calibration page's cross: rules 100 mm to the right and downwards with
// ticks every millimetre, those of the right-going rule above it, those of the other left of it.
QImage sheet_with(const std::optional<Figure>& figure) {
  QImage sheet(QSize(140, 150) * (kDpi / kMmPerInch), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  if (!figure) return sheet;
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kDpi / kMmPerInch, kDpi / kMmPerInch);
  painter.setPen(QPen(Qt::black, kStrokeMm, Qt::SolidLine, Qt::RoundCap));
  const double x = kCrossXMm, y = kCrossYMm;
  painter.drawLine(QLineF(x - figure->arm_mm, y, x + 100, y));
  painter.drawLine(QLineF(x, y - figure->arm_mm, x, y + 100));
  for (int mm = 1; mm <= (figure->has_end_ticks ? 100 : 99); ++mm) {
    const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
    painter.drawLine(QLineF(x + mm, y, x + mm, y - tick));
    painter.drawLine(QLineF(x, y + mm, x - tick, y + mm));
  }
  return sheet;
}

TEST(CalibrationMarks, FindsTheCrossOnlyWithShortArmsAndTicksAtTheRulesEnds) {
  struct Case {
    const char* name;
    std::optional<Figure> figure;
    bool found;
  };
  const Case cases[] = {
      {"the calibration page's cross", Figure{5, true}, true},
      {"a blank sheet", std::nullopt, false},
      {"arms as long as the rules, like a net's axes", Figure{100, true}, false},
      {"rules without their last tick", Figure{5, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CalibrationMarks> marks =
        find_calibration_marks(sheet_with(c.figure), kDpi);
    ASSERT_EQ(marks.has_value(), c.found);
    if (!marks) continue;
    EXPECT_NEAR(marks->cross_x_mm, kCrossXMm, kToleranceMm);
    EXPECT_NEAR(marks->cross_y_mm, kCrossYMm, kToleranceMm);
    EXPECT_NEAR(marks->right_rule_mm, 100, kToleranceMm);
    EXPECT_NEAR(marks->down_rule_mm, 100, kToleranceMm);
  }
}

}  // namespace
}  // namespace wulff
