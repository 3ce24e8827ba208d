#include "qt/render/hairline/four_pixel_blend.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <array>
#include <cmath>
#include <string>

#include "qt/render/hairline/hairline_painter.h"

namespace wulff {
namespace {

#if defined(__SSE2__)
// Every channel is (colour * a + pixel * (255 - a)) / 255 to within rounding, for every share
// and each of the four pixels on its own, with no share of 0 or 255 off by even one step.
TEST(FourPixelBlend, BlendsEachPixelByItsShare) {
  const std::array<QRgb, 3> colours{qRgb(0, 0, 0), qRgb(0, 255, 0), qRgb(17, 200, 99)};
  const std::array<QRgb, 4> below{0x00000000, 0xffffffff, 0x80402010, 0xff0a80f0};
  for (const QRgb colour : colours) {
    const FourPixelBlend blend(colour);
    for (int a = 0; a <= 255; ++a) {
      SCOPED_TRACE("colour " + std::to_string(colour) + ", share " + std::to_string(a));
      const std::array<int, 4> shares{a, 255 - a, (a * 7) % 256, 255};
      std::array<QRgb, 4> pixels = below;
      blend(pixels.data(), shares[0], shares[1], shares[2], shares[3]);
      for (int i = 0; i < 4; ++i) {
        if (shares[i] == 0) {
          EXPECT_EQ(pixels[i], below[i]);
        } else if (shares[i] == 255) {
          EXPECT_EQ(pixels[i], colour);
        }
        for (const int shift : {0, 8, 16, 24}) {
          const int c = (colour >> shift) & 0xff, d = (below[i] >> shift) & 0xff;
          const double exact = (c * shares[i] + d * (255 - shares[i])) / 255.0;
          EXPECT_LT(std::abs(static_cast<int>((pixels[i] >> shift) & 0xff) - exact), 1)
              << "pixel " << i << ", bit " << shift;
        }
      }
    }
  }
}

// Strokes of two or three pixels have four pixels blended at once in the middle of the image
// and pixel by pixel next to its edge: both ways ink the same pixels alike, along the image's
// lines (steep strokes) and across them (shallow ones).
TEST(FourPixelBlend, InksStrokesAsThePixelByPixelWalk) {
  for (const bool steep : {true, false}) {
    for (const double ratio : {1.25, 1.5, 2.0}) {
      for (const double lean : {-0.4, 0.0, 0.3}) {
        SCOPED_TRACE(std::string(steep ? "steep" : "shallow") + " at ratio " +
                     std::to_string(ratio) + ", lean " + std::to_string(lean));
        QPolygonF stroke{QPointF(96.3, 2.6), QPointF(96.3 + 190 * lean / 4, 192.2),
                         QPointF(96.3, 180.7)};
        // Narrow enough across the stroke that four pixels from its first would pass the edge.
        QSize edge_size(102, 200);
        if (!steep) {
          stroke = QTransform(0, 1, 1, 0, 0, 0).map(stroke);
          edge_size.transpose();
        }
        QImage middle(QSize(200, 200), QImage::Format_ARGB32_Premultiplied);
        middle.fill(qRgb(200, 10, 10));
        QImage edge(edge_size, QImage::Format_ARGB32_Premultiplied);
        edge.fill(qRgb(200, 10, 10));
        const QImage untouched = edge.copy();
        HairlinePainter(middle, qRgb(0, 0, 255), ratio, {}).polyline(stroke);
        HairlinePainter(edge, qRgb(0, 0, 255), ratio, {}).polyline(stroke);
        EXPECT_TRUE(middle.copy(edge.rect()) == edge);
        EXPECT_FALSE(edge == untouched);
      }
    }
  }
}
#endif

}  // namespace
}  // namespace wulff
