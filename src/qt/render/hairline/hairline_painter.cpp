#include "qt/render/hairline/hairline_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/render/hairline/four_pixel_blend.h"

namespace wulff {
namespace {

constexpr double kFlatness = 0.1;       // stroke widths an arc's chord may stray from the arc
constexpr double kMaxChords = 1 << 16;  // for radii far beyond any picture

// The band's edges are stepped in 1/65536 of a pixel.
constexpr long long kOne = 65536;

long long fixed_point(double pixels) { return static_cast<long long>(pixels * kOne + 0.5); }

// (src * a + dst * (255 - a)) / 255 on all four channels at once, two at a time.
inline QRgb interpolate(QRgb src, QRgb dst, uint a) {
  const uint b = 255 - a;
  uint rb = (src & 0xff00ff) * a + (dst & 0xff00ff) * b;
  rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  uint ag = ((src >> 8) & 0xff00ff) * a + ((dst >> 8) & 0xff00ff) * b;
  ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
  return ag | rb;
}

}  // namespace

HairlinePainter::HairlinePainter(QImage& image, QRgb colour, double width,
                                 const QList<qreal>& dash_pattern)
    : pixels_(reinterpret_cast<QRgb*>(image.bits())),
      pixels_per_line_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
      width_(image.width()),
      height_(image.height()),
      stroke_width_(width),
      colour_(colour | 0xff000000) {
  // Qt counts the pattern in pen widths.
  double end = 0;
  for (const qreal length : dash_pattern)
    dash_ends_.push_back(end += length * std::max(width, 1.0));
}

void HairlinePainter::polyline(const QPolygonF& points) {
  double distance = 0;
  for (qsizetype i = 1; i < points.size(); ++i) {
    distance += segment(points[i - 1], points[i], distance);
  }
}

QPolygonF HairlinePainter::arc_points(QPointF centre, double radius, double start,
                                      double span) const {
  // As far from the arc in a stroke's width at any resolution: as many chords as at ratio 1.
  const double flatness = kFlatness * std::max(stroke_width_, 1.0);
  const double step = radius > flatness ? 2 * std::acos(1 - flatness / radius) : span;
  const double chords = std::ceil(span / step);
  const int segments = chords > 1 ? static_cast<int>(std::min(chords, kMaxChords)) : 1;  // NaN: 1
  const double turn = span / segments;
  // Walk the chord ends by rotation; y is down on the image, so anticlockwise is -sin.
  const double cos_turn = std::cos(turn), sin_turn = std::sin(turn);
  double c = std::cos(start), s = std::sin(start);
  QPolygonF points;
  points.reserve(segments + 1);
  for (int i = 0; i < segments; ++i) {
    points << centre + QPointF(radius * c, -radius * s);
    const double next_c = c * cos_turn - s * sin_turn;
    s = s * cos_turn + c * sin_turn;
    c = next_c;
  }
  points << centre + QPointF(radius * std::cos(start + span), -radius * std::sin(start + span));
  return points;
}

double HairlinePainter::segment_length(QPointF from, QPointF to) {
  const double du = std::abs(to.x() - from.x()), dv = std::abs(to.y() - from.y());
  const double major = std::max(du, dv), minor = std::min(du, dv);
  if (major == 0) return 0;
  const double slope = minor / major;
  return major * std::sqrt(1 + slope * slope);
}

double HairlinePainter::segment(QPointF from, QPointF to, double distance_at_from) {
  segment_in_rows(from, to, distance_at_from, 0, height_);
  return segment_length(from, to);
}

// A segment in its own axes, pixel centres at whole numbers: u runs along its major axis, v
// across it, and the rows asked for are [row_begin, row_end) across it.
struct HairlinePainter::Columns {
  bool steep;
  double u0, v0, slope;
  double low, high;  // the ends along u
  double distance_per_column;
  double band;   // how much of a column the stroke covers across it
  double reach;  // how far from the centre line a column may ink
  int row_begin, row_end;
  int first_column, last_column;  // where the band meets the rows
  int inner_first, inner_last;    // the columns the segment covers whole
  double v_first, v_last;         // the centre line at the first and last column
};

std::optional<HairlinePainter::Columns> HairlinePainter::clip_to_rows(QPointF from, QPointF to,
                                                                      int first_row,
                                                                      int end_row) const {
  Columns c;
  double u0 = from.x() - 0.5, v0 = from.y() - 0.5, u1 = to.x() - 0.5, v1 = to.y() - 0.5;
  c.steep = std::abs(v1 - v0) > std::abs(u1 - u0);
  if (c.steep) {
    std::swap(u0, v0);
    std::swap(u1, v1);
  }
  if (u0 == u1) return std::nullopt;  // a point
  c.u0 = u0;
  c.v0 = v0;
  c.slope = (v1 - v0) / (u1 - u0);
  c.distance_per_column = std::sqrt(1 + c.slope * c.slope);
  c.low = std::min(u0, u1);
  c.high = std::max(u0, u1);
  c.band = stroke_width_ > 1 ? stroke_width_ * c.distance_per_column : 1;
  c.reach = c.band / 2 + 1;
  // The asked rows of the image, in the segment's own axes: [column_begin, column_end) x
  // [row_begin, row_end).
  const int column_begin = c.steep ? std::max(first_row, 0) : 0;
  const int column_end = c.steep ? std::min(end_row, height_) : width_;
  c.row_begin = c.steep ? 0 : std::max(first_row, 0);
  c.row_end = c.steep ? width_ : std::min(end_row, height_);
  // Only the columns where the band is within them.
  double first = std::max(c.low, column_begin - 1.0), last = std::min(c.high, double(column_end));
  if (c.slope != 0) {
    const double at_top = u0 + (c.row_begin - c.reach - v0) / c.slope;
    const double at_bottom = u0 + (c.row_end - 1 + c.reach - v0) / c.slope;
    first = std::max(first, std::min(at_top, at_bottom));
    last = std::min(last, std::max(at_top, at_bottom));
  } else if (v0 < c.row_begin - c.reach || v0 > c.row_end - 1 + c.reach) {
    return std::nullopt;
  }
  if (!(first <= last)) return std::nullopt;  // also when a coordinate is not a number

  // Columns from the one holding `first`; floor by truncation, the values being above -2.
  c.first_column = std::max(column_begin, static_cast<int>(first + 2.5) - 2);
  c.last_column = std::min(column_end - 1, static_cast<int>(last + 2.5) - 2);
  c.inner_first = static_cast<int>(std::ceil(std::max(c.low, first - 1) + 0.5));
  c.inner_last = static_cast<int>(std::floor(std::min(c.high, last + 1) - 0.5));
  c.v_first = v0 + c.slope * (c.first_column - u0);
  c.v_last = v0 + c.slope * (c.last_column - u0);
  return c;
}

// By value, and the painter's fields read into locals: the compiler cannot tell the pixels from
// them and would reload them at every pixel.
template <HairlinePainter::Band kind, bool check_rows>
void HairlinePainter::walk(const Columns c, double distance_at_from) {
  QRgb* const pixels = pixels_;
  const QRgb colour = colour_;
  const bool dashed = !dash_ends_.empty();
#if defined(__SSE2__)
  const FourPixelBlend blend_four(colour);
#endif
  const qsizetype column_step = c.steep ? pixels_per_line_ : 1;
  const qsizetype row_step = c.steep ? 1 : pixels_per_line_;
  // The band's top edge in fixed point, where row r spans [r, r + 1), offset by whole pixels so
  // it stays positive near the image. It is stepped from the first column on the image whatever
  // rows are asked for, so that its rounding is the same in every band.
  const int offset = static_cast<int>(c.reach) + 2;
  const long long fixed_band = fixed_point(c.band);
  const long long fixed_slope = static_cast<long long>(c.slope * kOne);
  const int anchor = std::max(0, static_cast<int>(std::max(c.low, -1.0) + 2.5) - 2);
  const double v_anchor = c.v0 + c.slope * (anchor - c.u0);
  const long long first_top =
      fixed_point(v_anchor - c.band / 2 + 0.5 + offset) + (c.first_column - anchor) * fixed_slope;

  const auto put = [&](int column, int row, uint alpha) {
    if constexpr (check_rows) {
      if (row < c.row_begin || row >= c.row_end) return;
    }
    if (alpha == 0) return;
    QRgb& pixel = pixels[column * column_step + row * row_step];
    pixel = alpha >= 255 ? colour : interpolate(colour, pixel, alpha);
  };
  long long top = first_top;
  for (int column = c.first_column; column <= c.last_column; ++column, top += fixed_slope) {
    uint total = 255;
    if (column < c.inner_first || column > c.inner_last) {
      const double coverage =
          std::min(1.0, std::min(c.high, column + 0.5) - std::max(c.low, column - 0.5));
      if (coverage <= 0) continue;
      total = static_cast<uint>(coverage * 255 + 0.5);
    }
    if (dashed && !dash_on(distance_at_from + std::abs(column - c.u0) * c.distance_per_column)) {
      continue;
    }
    const int row = static_cast<int>(top >> 16) - offset;
    const long long into_row = top & (kOne - 1);
    if constexpr (kind == Band::kOnePixel) {
      const uint below = static_cast<uint>((into_row * total + 0x8000) >> 16);
      put(column, row, total - below);
      put(column, row + 1, below);
#if defined(__SSE2__)
    } else if constexpr (kind == Band::kFourPixels) {
      // The four pixels from the band's first, whatever part of each it covers.
      const auto share = [total](long long covered) {
        return static_cast<int>((covered * total + 0x8000) >> 16);
      };
      const long long end = into_row + fixed_band;
      const int a0 = share(std::min(end, kOne) - into_row);
      const int a1 = share(std::clamp(end - kOne, 0LL, kOne));
      const int a2 = share(std::clamp(end - 2 * kOne, 0LL, kOne));
      const int a3 = share(std::max(end - 3 * kOne, 0LL));
      QRgb* const first = pixels + column * column_step + row * row_step;
      if (c.steep) {
        blend_four(first, a0, a1, a2, a3);
      } else {
        blend_four(first, row_step, a0, a1, a2, a3);
      }
#endif
    } else {
      const long long bottom = top + fixed_band;
      const int last_row = static_cast<int>((bottom - 1) >> 16) - offset;
      if (last_row == row) {
        put(column, row, static_cast<uint>((fixed_band * total + 0x8000) >> 16));
        continue;
      }
      put(column, row, static_cast<uint>(((kOne - into_row) * total + 0x8000) >> 16));
      if (total == 255 && !check_rows) {
        // Rows the band covers whole take the colour as it is, with no blend to select from.
        for (int inner = row + 1; inner < last_row; ++inner) {
          pixels[column * column_step + inner * row_step] = colour;
        }
      } else {
        for (int inner = row + 1; inner < last_row; ++inner) put(column, inner, total);
      }
      const long long into_last = bottom - ((static_cast<long long>(last_row) + offset) << 16);
      put(column, last_row, static_cast<uint>((into_last * total + 0x8000) >> 16));
    }
  }
}

// Wu's line, widened: along the major axis each column inks the band the stroke covers across
// it, a pixel as much as the band overlaps it. One pixel wide, the band is one pixel tall
// whatever the slope, as with QPainter's cosmetic pen; wider, it is as tall as the stroke
// crosses the column, as QPainter's stroker fills it. The columns at the ends count only the
// part of them the segment covers, so the joints of a polyline are neither doubled nor dropped.
// Every pixel gets the same ink whatever rows are asked for, so a stroke drawn band by band is
// the stroke drawn whole.
void HairlinePainter::segment_in_rows(QPointF from, QPointF to, double distance_at_from,
                                      int first_row, int end_row) {
  const std::optional<Columns> columns = clip_to_rows(from, to, first_row, end_row);
  if (!columns) return;
  const Columns& c = *columns;
  // Whether every pixel the band touches in these columns lies in the rows, so that no row
  // needs checking.
  const double v_low = std::min(c.v_first, c.v_last), v_high = std::max(c.v_first, c.v_last);
  const bool within_rows = v_low - c.reach >= c.row_begin && v_high + c.reach <= c.row_end - 1;
  if (stroke_width_ <= 1) {
    if (within_rows) {
      walk<Band::kOnePixel, false>(c, distance_at_from);
    } else {
      walk<Band::kOnePixel, true>(c, distance_at_from);
    }
    return;
  }
#if defined(__SSE2__)
  // A band of up to three pixels lies within four pixels from its first: blended at once, when
  // all four lie within the rows asked for.
  const bool four_within =
      v_low - c.band / 2 - 0.5 >= c.row_begin && v_high - c.band / 2 + 4.5 <= c.row_end;
  if (fixed_point(c.band) <= 3 * kOne && four_within) {
    walk<Band::kFourPixels, false>(c, distance_at_from);
    return;
  }
#endif
  if (within_rows) {
    walk<Band::kAnyRows, false>(c, distance_at_from);
  } else {
    walk<Band::kAnyRows, true>(c, distance_at_from);
  }
}

// Dashes sit at the even places of the pattern, gaps at the odd ones.
bool HairlinePainter::dash_on(double distance) const {
  const double within = std::fmod(distance, dash_ends_.back());
  const auto place = std::upper_bound(dash_ends_.begin(), dash_ends_.end(), within);
  return (place - dash_ends_.begin()) % 2 == 0;
}

}  // namespace wulff
