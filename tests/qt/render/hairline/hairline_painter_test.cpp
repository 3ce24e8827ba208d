/*
 * Checks HairlinePainter against QPainter's antialiased cosmetic pen and against exact blend
 * values. Each Stroke pairs a lambda that draws with HairlinePainter in device coordinates with
 * one that draws the same shape in logical coordinates through a QPainter scaled by the ratio, so
 * both land in same-sized images from blank(ratio). The comparison asks for total ink within ten
 * percent and for strongly inked pixels to lie near each other in both directions. The second test
 * paints over an opaque image and checks exact channel values where a line covers a row wholly or
 * splits between two.
 */
#include "qt/render/hairline/hairline_painter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "support/painter_reference.h"

namespace wulff {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kImageSize(200, 200);

// The size is kImageSize times scale, rounded by toSize: at 1.25 that is 250 by 250 device pixels.
// The transparent fill means any ink is the stroke's alone.
QImage blank(double scale = 1) {
  QImage image((QSizeF(kImageSize) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

struct Stroke {
  std::string name;
  // Only the QPen takes this style; the hairline painter receives it as the pen's dashPattern(),
  // so both dash alike.
  Qt::PenStyle style;
  // Draws the stroke with all lengths times `scale`.
  std::function<void(HairlinePainter&, double scale)> draw;
  // Draws it unscaled; the painter does the scaling.
  std::function<void(QPainter&)> reference;
};

// Shared by the joined and dashed strokes, so their two draws use identical vertices.
QPolygonF zigzag() {
  return QPolygonF{{10.2, 30.7}, {60.9, 80.1}, {70.4, 20.3}, {150.6, 60.8}, {190.1, 190.4}};
}

// Scales about the origin, matching painter.scale(ratio, ratio) in the reference draw.
QPolygonF scaled(const QPolygonF& points, double scale) {
  return QTransform::fromScale(scale, scale).map(points);
}

// Angles come in radians and QPainterPath wants degrees. arcMoveTo puts the current point at the
// arc's start, so arcTo adds no joining line.
QPainterPath arc_path(QPointF centre, double r, double start, double span) {
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  QPainterPath path;
  path.arcMoveTo(bounds, start * 180 / kPi);
  path.arcTo(bounds, start * 180 / kPi, span * 180 / kPi);
  return path;
}

// At each device pixel ratio a stroke one logical pixel wide lands where QPainter's pen of that
// many device pixels puts it (its cosmetic hairline at ratio 1), with as much ink.
TEST(HairlinePainter, MatchesQPaintersPenAtEachPixelRatio) {
  const std::vector<Stroke> strokes{
      {"shallow", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         p.polyline(scaled({{10.3, 20.7}, {180.2, 60.1}}, s));
       },
       [](QPainter& p) { p.drawLine(QPointF(10.3, 20.7), QPointF(180.2, 60.1)); }},
      {"steep, upwards", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         p.polyline(scaled({{50.7, 190.9}, {30.5, 10.2}}, s));
       },
       [](QPainter& p) { p.drawLine(QPointF(50.7, 190.9), QPointF(30.5, 10.2)); }},
      {"diagonal", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         p.polyline(scaled({{5.5, 5.5}, {195.5, 195.5}}, s));
       },
       [](QPainter& p) { p.drawLine(QPointF(5.5, 5.5), QPointF(195.5, 195.5)); }},
      {"joined segments", Qt::SolidLine,
       [](HairlinePainter& p, double s) { p.polyline(scaled(zigzag(), s)); },
       [](QPainter& p) { p.drawPolyline(zigzag()); }},
      {"whole circle", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         p.polyline(p.arc_points(QPointF(100.5, 100.5) * s, 60 * s, 0, 2 * kPi));
       },
       [](QPainter& p) { p.drawEllipse(QPointF(100.5, 100.5), 60, 60); }},
      {"arc across zero", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         p.polyline(p.arc_points(QPointF(100, 100) * s, 80 * s, 7 * kPi / 4, 3 * kPi / 4));
       },
       [](QPainter& p) {
         p.drawPath(arc_path({100, 100}, 80, 7 * kPi / 4, 3 * kPi / 4));
       }},
      {"partly off the image", Qt::SolidLine,
       [](HairlinePainter& p, double s) {
         // Reaches far beyond the 200-pixel image on both sides, so only the clipped middle can be
         // drawn.
         p.polyline(scaled({{-5000, 100.5}, {5000, 120.5}}, s));
       },
       [](QPainter& p) { p.drawLine(QPointF(-5000, 100.5), QPointF(5000, 120.5)); }},
      {"dashed", Qt::DashLine,
       [](HairlinePainter& p, double s) { p.polyline(scaled(zigzag(), s)); },
       [](QPainter& p) { p.drawPolyline(zigzag()); }},
  };
  // Fractional ratios give strokes that do not fill whole device pixels.
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    for (const Stroke& stroke : strokes) {
      SCOPED_TRACE(stroke.name + " at ratio " + std::to_string(ratio));
      // A cosmetic pen's width is in device pixels whatever the transform, so width ratio is one
      // logical pixel; FlatCap keeps the ends from extending past the points.
      QPen pen(Qt::blue, ratio, stroke.style, Qt::FlatCap);
      pen.setCosmetic(true);
      QImage ours = blank(ratio);
      HairlinePainter hairline(ours, qRgb(0, 0, 255), ratio, pen.dashPattern());
      stroke.draw(hairline, ratio);
      QImage theirs = blank(ratio);
      {
        QPainter painter(&theirs);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(pen);
        stroke.reference(painter);
      }
      EXPECT_NEAR(ink(ours), ink(theirs), ink(theirs) * 0.1);
      EXPECT_TRUE(strongly_inked_near(ours, theirs));
      EXPECT_TRUE(strongly_inked_near(theirs, ours));
    }
  }
}

TEST(HairlinePainter, BlendsOverWhatIsThere) {
  QImage image = blank();
  image.fill(qRgb(255, 0, 0));
  HairlinePainter(image, qRgb(0, 0, 255), 1, {}).polyline({{0, 10.5}, {200, 10.5}});
  HairlinePainter(image, qRgb(0, 0, 255), 1, {}).polyline({{0, 20}, {200, 20}});
  EXPECT_EQ(image.pixel(100, 10), qRgb(0, 0, 255)) << "a line through pixel centres covers them";
  // A line at y = 20 runs along the border between rows 19 and 20, so each gets half coverage: red
  // 255 * 0.5 rounds to 128 and blue to 127, while alpha stays 255 over the opaque background.
  const QRgb half = image.pixel(100, 20);  // half on row 19, half on row 20
  EXPECT_NEAR(qRed(half), 128, 1);
  EXPECT_NEAR(qBlue(half), 127, 1);
  EXPECT_EQ(qAlpha(half), 255);

  // Two pixels wide through the middle of row 30: that row whole, half of each neighbour.
  HairlinePainter(image, qRgb(0, 0, 255), 2, {}).polyline({{0, 30.5}, {200, 30.5}});
  EXPECT_EQ(image.pixel(100, 30), qRgb(0, 0, 255));
  for (const int row : {29, 31}) {
    SCOPED_TRACE(row);
    EXPECT_NEAR(qRed(image.pixel(100, row)), 128, 1);
    EXPECT_NEAR(qBlue(image.pixel(100, row)), 127, 1);
  }
  // The two-pixel band spans 29.5 to 31.5, so rows 28 and 32 keep the background exactly.
  EXPECT_EQ(image.pixel(100, 28), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(100, 32), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace wulff
