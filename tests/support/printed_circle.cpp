/*
 * Renders a PDF's first page to a grey image through pdftoppm, then measures the outermost dark
 * ring below a top margin. A bounding box of the dark pixels gives a rough centre and radius. From
 * there, 720 rays walk inwards to find the stroke's outer edge and width. A least-squares circle
 * through the outer-edge points gives the centre and radius, and the median stroke width turns
 * that into a mid-stroke diameter in millimetres.
 */
#include "support/printed_circle.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace wulff {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kRays = 720;
// Qt refuses images beyond 128 MB by default, and reckons them at four bytes a pixel whatever
// their format: an A4 page at 600 dpi (35 million pixels) would be refused.
constexpr int kPageImageLimitMb = 1024;

struct Point {
  double x = 0;
  double y = 0;
};

// A pixel is dark when its grey is below 128. Samples above the top row or off the page count as
// light, so the search never sees what lies above it. It keeps a reference, so the page must
// outlive it.
class DarkPixels {
 public:
  DarkPixels(const QImage& page, int top) : page_(page), top_(top) {}

  bool at(double x, double y) const {
    const int col = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    if (col < 0 || row < top_ || col >= page_.width() || row >= page_.height()) return false;
    return qGray(page_.pixel(col, row)) < 128;
  }

 private:
  const QImage& page_;
  int top_;
};

// Least-squares circle through the points (the algebraic fit: x² + y² + D x + E y + F = 0).
std::optional<std::array<double, 3>> fit_circle(const std::vector<Point>& points) {
  double a[3][4] = {};
  for (const Point& p : points) {
    const double row[3] = {p.x, p.y, 1};
    const double rhs = -(p.x * p.x + p.y * p.y);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] += row[i] * row[j];
      a[i][3] += row[i] * rhs;
    }
  }
  // Gauss–Jordan elimination with partial pivoting leaves a diagonal system; a pivot near zero, as
  // for points all on one line or fewer than three, gives none.
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 3; ++r) {
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    }
    if (std::abs(a[pivot][col]) < 1e-12) return std::nullopt;
    std::swap(a[col], a[pivot]);
    for (int r = 0; r < 3; ++r) {
      if (r == col) continue;
      const double factor = a[r][col] / a[col][col];
      for (int c = col; c < 4; ++c) a[r][c] -= factor * a[col][c];
    }
  }
  // Completing the square gives the centre (−D/2, −E/2) and the radius √(cx² + cy² − F).
  const double d = a[0][3] / a[0][0], e = a[1][3] / a[1][1], f = a[2][3] / a[2][2];
  const double cx = -d / 2, cy = -e / 2;
  return std::array<double, 3>{cx, cy, std::sqrt(cx * cx + cy * cy - f)};
}

}  // namespace

std::optional<QImage> render_pdf_page(const QString& pdf, double dpi, const QString& folder) {
  const QString base = QDir(folder).filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, base});
  if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0) return std::nullopt;
  QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), kPageImageLimitMb));
  QImage page(base + QStringLiteral(".pgm"));
  if (page.isNull()) return std::nullopt;
  return page;
}

std::optional<PrintedCircle> find_outer_circle(const QImage& page, double dpi, double top_mm) {
  // The first pixel row below top_mm: at 600 dpi, 20 mm gives 472.44, rounded up to row 473.
  const int top = static_cast<int>(std::ceil(top_mm / kMmPerInch * dpi));
  const DarkPixels dark(page, top);

  int left = page.width(), right = -1, upper = page.height(), lower = -1;
  for (int y = top; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!dark.at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      upper = std::min(upper, y);
      lower = std::max(lower, y);
    }
  }
  if (right < 0) return std::nullopt;

  // From the bounding box, walk each ray inwards to the outer edge of the stroke and on to its
  // inner edge. Pixel centres lie at half-integer positions.
  const double cx0 = (left + right + 1) / 2.0, cy0 = (upper + lower + 1) / 2.0;
  // A box of columns and rows 10 to 19 gives a centre of (15, 15) and a rough radius of 5, half
  // the mean of width and height.
  const double r0 = ((right - left + 1) + (lower - upper + 1)) / 4.0;
  const double margin = dpi / kMmPerInch * 3;  // 3 mm either side of the rough radius
  constexpr double kStep = 0.25;
  std::vector<Point> outer_edge;
  std::vector<double> strokes;
  for (int k = 0; k < kRays; ++k) {
    const double angle = 2 * std::numbers::pi * k / kRays;
    const double ux = std::cos(angle), uy = std::sin(angle);
    std::optional<double> outer;
    // Walks inwards in quarter-pixel steps. The first dark sample is the outer edge, and the first
    // light one after it is the inner edge; their difference is the stroke width. A ray still dark
    // at the margin's end gives an outer edge but no stroke.
    for (double r = r0 + margin; r > r0 - margin; r -= kStep) {
      const bool is_dark = dark.at(cx0 + r * ux, cy0 + r * uy);
      if (!outer && is_dark) outer = r;
      if (outer && !is_dark) {
        strokes.push_back(*outer - r);
        break;
      }
    }
    if (outer) outer_edge.push_back({cx0 + *outer * ux, cy0 + *outer * uy});
  }
  // At least 360 of the 720 rays must meet the stroke, and one must cross it.
  if (outer_edge.size() < kRays / 2 || strokes.empty()) return std::nullopt;
  const std::optional<std::array<double, 3>> fit = fit_circle(outer_edge);
  if (!fit) return std::nullopt;

  std::nth_element(strokes.begin(), strokes.begin() + strokes.size() / 2, strokes.end());
  const double stroke = strokes[strokes.size() / 2];
  const double mm_per_pixel = kMmPerInch / dpi;
  const auto [cx, cy, outer_radius] = *fit;
  // The fit runs through the outer edge, so one stroke comes off the doubled radius. An outer
  // radius of 1000 px with a 6 px stroke at 600 dpi gives 1994 px, about 84.41 mm.
  return PrintedCircle{.centre_x_mm = cx * mm_per_pixel,
                       .centre_y_mm = cy * mm_per_pixel,
                       .diameter_mm = (2 * outer_radius - stroke) * mm_per_pixel,
                       .stroke_mm = stroke * mm_per_pixel};
}

}  // namespace wulff
