#include "qt/render/hairline/hairline_strips.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace wulff {
namespace {

// A band of rows about as large as a core's second-level cache: smaller bands draw no faster here
// and set up the segments that cross them more often.
constexpr qsizetype kBandBytes = 512 * 1024;
// Fewer segments than this touch too little of the image to pay for sorting them into bands.
constexpr qsizetype kFewSegments = 256;

}  // namespace

HairlineStrips::HairlineStrips(QImage& image) : image_(image) {}

void HairlineStrips::add_polyline(QRgb colour, double width, const QList<qreal>& dash_pattern,
                                  QPolygonF points) {
  if (points.size() < 2) return;
  segments_ += points.size() - 1;
  strokes_.push_back({HairlinePainter(image_, colour, width, dash_pattern), std::move(points)});
}

void HairlineStrips::add_arc(QRgb colour, double width, const QList<qreal>& dash_pattern,
                             QPointF centre, double radius, double start, double span) {
  HairlinePainter painter(image_, colour, width, dash_pattern);
  QPolygonF points = painter.arc_points(centre, radius, start, span);
  segments_ += points.size() - 1;
  strokes_.push_back({std::move(painter), std::move(points)});
}

void HairlineStrips::draw(bool clear) {
  if (!clear && segments_ < kFewSegments) {
    for (Stroke& stroke : strokes_) stroke.painter.polyline(stroke.points);
    return;
  }
  const int height = image_.height();
  const int band_rows = static_cast<int>(
      std::max<qsizetype>(1, kBandBytes / std::max<qsizetype>(image_.bytesPerLine(), 1)));
  const int bands = (height + band_rows - 1) / band_rows;
  // Each segment goes to every band its stroke may ink, in the order drawn.
  std::vector<std::vector<Piece>> pieces(bands);
  for (unsigned s = 0; s < strokes_.size(); ++s) {
    const QPolygonF& points = strokes_[s].points;
    // As far beyond its centre line as a stroke may ink, with a pixel to spare.
    const double reach = strokes_[s].painter.reach() + 1;
    double distance = 0;
    for (qsizetype p = 0; p + 1 < points.size(); ++p) {
      const double top = std::min(points[p].y(), points[p + 1].y()) - reach;
      const double bottom = std::max(points[p].y(), points[p + 1].y()) + reach;
      if (bottom >= 0 && top < height) {  // false for a coordinate that is not a number
        const int first = static_cast<int>(std::max(top, 0.0)) / band_rows;
        const int last =
            std::min(static_cast<int>(std::min(bottom, height - 1.0)) / band_rows, bands - 1);
        for (int band = first; band <= last; ++band)
          pieces[band].push_back({s, static_cast<unsigned>(p), distance});
      }
      distance += HairlinePainter::segment_length(points[p], points[p + 1]);
    }
  }
  for (int band = 0; band < bands; ++band) {
    const int first_row = band * band_rows, end_row = std::min(height, first_row + band_rows);
    if (clear) {
      std::memset(image_.scanLine(first_row), 0,
                  static_cast<std::size_t>(image_.bytesPerLine()) * (end_row - first_row));
    }
    for (const Piece& piece : pieces[band]) {
      Stroke& stroke = strokes_[piece.stroke];
      stroke.painter.segment_in_rows(stroke.points[piece.point], stroke.points[piece.point + 1],
                                     piece.distance, first_row, end_row);
    }
  }
}

}  // namespace wulff
