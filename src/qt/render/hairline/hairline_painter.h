#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <algorithm>
#include <numbers>
#include <optional>
#include <vector>

namespace wulff {

// Antialiased thin strokes (one to a few device pixels wide) in an opaque colour, blended
// straight into an ARGB32-premultiplied image. QPainter's cosmetic stroker hands its spans to the
// blender almost pixel by pixel, and wider pens go through its general stroker and rasterizer
// curve by curve; both are several times slower on the long thin curves of a net. Coordinates
// are device pixels as Qt counts them: pixel (i, j) covers [i, i + 1) x [j, j + 1). Joins and
// ends are not rounded, which only shows on wide strokes with sharp corners.
class HairlinePainter {
 public:
  // `width`: the stroke's width in device pixels; one or less draws as QPainter's cosmetic
  // hairline. `dash_pattern`: QPen's lengths of the dashes and the gaps between them, in stroke
  // widths; empty for a solid line. The pattern starts afresh with every stroke.
  HairlinePainter(QImage& image, QRgb colour, double width, const QList<qreal>& dash_pattern);

  // Joined segments through `points`.
  void polyline(const QPolygonF& points);
  // Chords along the arc of radius `radius` about `centre` from `start` through `span` radians,
  // anticlockwise as seen on the image, as close to it as the stroke's width asks.
  QPolygonF arc_points(QPointF centre, double radius, double start, double span) const;
  // The part of the segment in rows [first_row, end_row) of the image; `distance_at_from`: how
  // far along its polyline the segment starts, for the dashes.
  void segment_in_rows(QPointF from, QPointF to, double distance_at_from, int first_row,
                       int end_row);
  static double segment_length(QPointF from, QPointF to);
  // How far from a segment's centre line, in device pixels, a pixel may get ink.
  double reach() const { return std::max(stroke_width_, 1.0) * std::numbers::sqrt2 / 2 + 1; }

 private:
  // The shapes of band the column walk is compiled for: one pixel tall, up to three pixels
  // (blended as four at once), and any.
  enum class Band { kOnePixel, kFourPixels, kAnyRows };
  struct Columns;

  // The segment in its own axes and the columns where its band meets rows [first_row, end_row)
  // of the image; none when it meets none.
  std::optional<Columns> clip_to_rows(QPointF from, QPointF to, int first_row, int end_row) const;
  // Inks the columns, one loop for each kind of band and for whether a pixel may fall outside
  // the rows, so the common cases carry no test for either.
  template <Band kind, bool check_rows>
  void walk(Columns columns, double distance_at_from);
  // Returns the segment's length.
  double segment(QPointF from, QPointF to, double distance_at_from);
  bool dash_on(double distance) const;

  QRgb* pixels_;
  qsizetype pixels_per_line_;
  int width_, height_;
  double stroke_width_;
  QRgb colour_;
  std::vector<double> dash_ends_;  // where each dash and gap ends within one pattern
};

}  // namespace wulff
