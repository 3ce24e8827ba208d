#pragma once

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRgb>
#include <vector>

#include "qt/render/hairline/hairline_painter.h"

namespace wulff {

// Thin strokes drawn band by band down the image instead of stroke by stroke. A net's curves
// run across the whole picture, which at high device pixel ratios is several megabytes: drawn
// stroke by stroke, its lines come from memory again for each stroke, while a band of rows stays
// in the cache for all the strokes that cross it, and is cleared just before they are drawn.
// The pixels are those of drawing each stroke whole, in the order added.
class HairlineStrips {
 public:
  explicit HairlineStrips(QImage& image);

  // Strokes as HairlinePainter takes them.
  void add_polyline(QRgb colour, double width, const QList<qreal>& dash_pattern, QPolygonF points);
  void add_arc(QRgb colour, double width, const QList<qreal>& dash_pattern, QPointF centre,
               double radius, double start, double span);
  // Draws what was added; with `clear`, each band is made transparent first.
  void draw(bool clear);

 private:
  struct Stroke {
    HairlinePainter painter;
    QPolygonF points;
  };
  // Segment `point` to `point + 1` of a stroke, `distance` along it.
  struct Piece {
    unsigned stroke, point;
    double distance;
  };

  QImage& image_;
  std::vector<Stroke> strokes_;
  qsizetype segments_ = 0;
};

}  // namespace wulff
