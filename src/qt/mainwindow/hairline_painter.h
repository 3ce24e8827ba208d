#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <vector>

namespace wulff {

// Antialiased strokes one device pixel wide in an opaque colour, blended straight into an
// ARGB32-premultiplied image. QPainter's cosmetic stroker hands its spans to the blender almost
// pixel by pixel and is several times slower on the long thin curves of a net. Coordinates are
// device pixels as Qt counts them: pixel (i, j) covers [i, i + 1) x [j, j + 1).
class HairlinePainter {
 public:
  // `dash_pattern`: Qt's lengths of the dashes and the gaps between them, in pixels; empty for a
  // solid line. The pattern starts afresh with every stroke.
  HairlinePainter(QImage& image, QRgb colour, const QList<qreal>& dash_pattern);

  // Joined segments through `points`.
  void polyline(const QPolygonF& points);
  // The arc of radius `radius` about `centre` from `start` through `span` radians, anticlockwise
  // as seen on the image.
  void arc(QPointF centre, double radius, double start, double span);

 private:
  // Returns the segment's length.
  double segment(QPointF from, QPointF to, double distance_at_from);
  bool dash_on(double distance) const;

  QRgb* pixels_;
  qsizetype pixels_per_line_;
  int width_, height_;
  QRgb colour_;
  std::vector<double> dash_ends_;  // where each dash and gap ends within one pattern
};

}  // namespace wulff
