/*
 * Checks HairlinePainter against QPainter's antialiased one-pixel cosmetic pen, on transparent 200
 * by 200 images. Each Stroke pairs a HairlinePainter call with the QPainter call that should give
 * the same marks. ink compares the total coverage within 10%, and strongly_inked_near, run both
 * ways, checks that each solid pixel lies within one pixel of the other image's ink. A last test
 * checks blending over an opaque background.
 */
#include "mainwindow/hairline_painter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace wulff {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kImageSize(200, 200);

QImage blank() {
  QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Each pixel adds its alpha over 255, so a fully covered pixel counts 1 and a half-covered one
// about 0.5. On a transparent start this sum is the total coverage.
double ink(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
  }
  return sum;
}

// Whether every pixel of `a` inked at least half lies within a pixel of some ink in `b`.
bool strongly_inked_near(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // The threshold of 128 ignores the faint antialiased fringe, which may differ between the
      // two painters. Neighbours outside the image are skipped by the contains check.
      if (qAlpha(a.pixel(x, y)) < 128) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          near = b.rect().contains(x + dx, y + dy) && qAlpha(b.pixel(x + dx, y + dy)) > 0;
        }
      }
      if (!near) return false;
    }
  }
  return true;
}

// style only sets the pen whose dash pattern HairlinePainter receives. draw and reference must
// describe the same geometry.
struct Stroke {
  std::string name;
  Qt::PenStyle style;
  std::function<void(HairlinePainter&)> draw;
  std::function<void(QPainter&)> reference;
};

QPolygonF zigzag() {
  return QPolygonF{{10.2, 30.7}, {60.9, 80.1}, {70.4, 20.3}, {150.6, 60.8}, {190.1, 190.4}};
}

// Takes radians and converts them to Qt's degrees. arcMoveTo comes first so the path does not
// begin with a line from the origin. For example, start 7π/4 (315°) with span 3π/4 (135°) runs
// through 0° to 90°.
QPainterPath arc_path(QPointF centre, double r, double start, double span) {
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  QPainterPath path;
  path.arcMoveTo(bounds, start * 180 / kPi);
  path.arcTo(bounds, start * 180 / kPi, span * 180 / kPi);
  return path;
}

// The strokes land where QPainter's cosmetic pen puts them, with as much ink.
TEST(HairlinePainter, MatchesQPaintersCosmeticPen) {
  const std::vector<Stroke> strokes{
      {"shallow", Qt::SolidLine,
       [](HairlinePainter& p) {
         p.polyline({{10.3, 20.7}, {180.2, 60.1}});
       },
       [](QPainter& p) { p.drawLine(QPointF(10.3, 20.7), QPointF(180.2, 60.1)); }},
      {"steep, upwards", Qt::SolidLine,
       [](HairlinePainter& p) {
         p.polyline({{50.7, 190.9}, {30.5, 10.2}});
       },
       [](QPainter& p) { p.drawLine(QPointF(50.7, 190.9), QPointF(30.5, 10.2)); }},
      {"diagonal", Qt::SolidLine,
       [](HairlinePainter& p) {
         p.polyline({{5.5, 5.5}, {195.5, 195.5}});
       },
       [](QPainter& p) { p.drawLine(QPointF(5.5, 5.5), QPointF(195.5, 195.5)); }},
      {"joined segments", Qt::SolidLine, [](HairlinePainter& p) { p.polyline(zigzag()); },
       [](QPainter& p) { p.drawPolyline(zigzag()); }},
      {"whole circle", Qt::SolidLine,
       [](HairlinePainter& p) {
         p.arc({100.5, 100.5}, 60, 0, 2 * kPi);
       },
       [](QPainter& p) { p.drawEllipse(QPointF(100.5, 100.5), 60, 60); }},
      {"arc across zero", Qt::SolidLine,
       [](HairlinePainter& p) {
         p.arc({100, 100}, 80, 7 * kPi / 4, 3 * kPi / 4);
       },
       [](QPainter& p) {
         p.drawPath(arc_path({100, 100}, 80, 7 * kPi / 4, 3 * kPi / 4));
       }},
      {"partly off the image", Qt::SolidLine,
       [](HairlinePainter& p) {
         // The endpoints lie far outside the image, so only the clipped middle should be inked.
         p.polyline({{-5000, 100.5}, {5000, 120.5}});
       },
       [](QPainter& p) { p.drawLine(QPointF(-5000, 100.5), QPointF(5000, 120.5)); }},
      {"dashed", Qt::DashLine, [](HairlinePainter& p) { p.polyline(zigzag()); },
       [](QPainter& p) { p.drawPolyline(zigzag()); }},
  };
  for (const Stroke& stroke : strokes) {
    SCOPED_TRACE(stroke.name);
    // A solid pen's dash pattern is empty, while DashLine gives Qt's dash lengths, which are
    // passed on to HairlinePainter.
    QPen pen(Qt::blue, 1, stroke.style, Qt::FlatCap);
    pen.setCosmetic(true);
    QImage ours = blank();
    HairlinePainter hairline(ours, qRgb(0, 0, 255), pen.dashPattern());
    stroke.draw(hairline);
    QImage theirs = blank();
    {
      QPainter painter(&theirs);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(pen);
      stroke.reference(painter);
    }
    EXPECT_NEAR(ink(ours), ink(theirs), ink(theirs) * 0.1);
    EXPECT_TRUE(strongly_inked_near(ours, theirs));
    EXPECT_TRUE(strongly_inked_near(theirs, ours));
  }
}

TEST(HairlinePainter, BlendsOverWhatIsThere) {
  QImage image = blank();
  image.fill(qRgb(255, 0, 0));
  // At y 10.5 the line runs through the centres of row 10. At y 20 it sits on the border between
  // rows 19 and 20, so each row gets half coverage: about 128 red and 127 blue, with the alpha
  // kept at 255 by the opaque background.
  HairlinePainter(image, qRgb(0, 0, 255), {}).polyline({{0, 10.5}, {200, 10.5}});
  HairlinePainter(image, qRgb(0, 0, 255), {}).polyline({{0, 20}, {200, 20}});
  EXPECT_EQ(image.pixel(100, 10), qRgb(0, 0, 255)) << "a line through pixel centres covers them";
  const QRgb half = image.pixel(100, 20);  // half on row 19, half on row 20
  EXPECT_NEAR(qRed(half), 128, 1);
  EXPECT_NEAR(qBlue(half), 127, 1);
  EXPECT_EQ(qAlpha(half), 255);
}

}  // namespace
}  // namespace wulff
