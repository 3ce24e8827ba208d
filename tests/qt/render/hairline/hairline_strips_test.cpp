#include "qt/render/hairline/hairline_strips.h"

#include <gtest/gtest.h>

#include <QPen>
#include <cmath>
#include <numbers>
#include <string>

#include "qt/render/hairline/hairline_painter.h"

namespace wulff {
namespace {

constexpr double kPi = std::numbers::pi;

// Wide enough that a band is a few dozen rows, so every stroke below crosses several bands.
QImage filled(double ratio, QRgb fill) {
  QImage image(QSize(2000, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QList<qreal> dashes(Qt::PenStyle style) { return QPen(style).dashPattern(); }

// Band by band, the strokes come out exactly as drawn whole one after another, at every ratio,
// over what was there or over a cleared image.
TEST(HairlineStrips, DrawsWhatThePainterDrawsStrokeByStroke) {
  const QPolygonF zigzag{{10.2, 30.7}, {600.9, 200.1}, {700.4, 20.3}, {1500.6, 230.8}};
  const QPolygonF steep{{50.7, 239.9}, {45.5, 0.2}};
  const QPolygonF far_off{{-5000, 100.5}, {5000, 120.5}};
  // Enough segments that they are sorted into bands.
  QPolygonF wave;
  for (int i = 0; i <= 400; ++i) wave << QPointF(5 * i + 0.3, 120 + 110 * std::sin(i * 0.05));
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    for (const bool clear : {false, true}) {
      SCOPED_TRACE("ratio " + std::to_string(ratio) + (clear ? ", cleared" : ", over red"));
      const QTransform scale = QTransform::fromScale(ratio, ratio);
      QImage whole = filled(ratio, clear ? 0 : qRgb(255, 0, 0));
      HairlinePainter(whole, qRgb(0, 0, 255), ratio, {}).polyline(scale.map(zigzag));
      HairlinePainter(whole, qRgb(0, 128, 0), ratio, dashes(Qt::DashDotLine))
          .polyline(scale.map(zigzag));
      HairlinePainter(whole, qRgb(0, 0, 0), ratio, {}).polyline(scale.map(steep));
      HairlinePainter(whole, qRgb(9, 9, 9), ratio, {}).polyline(scale.map(far_off));
      HairlinePainter(whole, qRgb(90, 0, 90), ratio, dashes(Qt::DashLine))
          .polyline(scale.map(wave));
      HairlinePainter dotted(whole, qRgb(0, 0, 255), ratio, dashes(Qt::DotLine));
      dotted.polyline(
          dotted.arc_points(QPointF(900.5, 120.5) * ratio, 110 * ratio, 0.3, 1.9 * kPi));

      // Garbage where the bands are to be cleared: clearing is the strips' job.
      QImage banded = filled(ratio, clear ? qRgb(1, 2, 3) : qRgb(255, 0, 0));
      HairlineStrips strips(banded);
      strips.add_polyline(qRgb(0, 0, 255), ratio, {}, scale.map(zigzag));
      strips.add_polyline(qRgb(0, 128, 0), ratio, dashes(Qt::DashDotLine), scale.map(zigzag));
      strips.add_polyline(qRgb(0, 0, 0), ratio, {}, scale.map(steep));
      strips.add_polyline(qRgb(9, 9, 9), ratio, {}, scale.map(far_off));
      strips.add_polyline(qRgb(90, 0, 90), ratio, dashes(Qt::DashLine), scale.map(wave));
      strips.add_arc(qRgb(0, 0, 255), ratio, dashes(Qt::DotLine), QPointF(900.5, 120.5) * ratio,
                     110 * ratio, 0.3, 1.9 * kPi);
      strips.draw(clear);
      EXPECT_TRUE(banded == whole);
    }
  }
}

}  // namespace
}  // namespace wulff
