#include "qt/render/qt_printer_surface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "core/wulffnet/draw_wulff_net.h"
#include "qt/render/qt_picture.h"
#include "support/net_image.h"

namespace wulff {
namespace {

// A transparent page stand-in of `size` pixels at `dpi`.
QImage page_image(int dpi, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(std::lround(dpi / 0.0254));
  image.setDotsPerMeterY(std::lround(dpi / 0.0254));
  image.fill(Qt::transparent);
  return image;
}

void draw_printed_net(DrawingSurface& printer) {
  auto state = std::make_unique<StereoState>();
  state->Printer = &printer;
  state->OutDev = OutDevice::pr;
  draw_wulff_net(*state);
}

TEST(QtPrinterSurface, PrintsTheDefaultNetIntoAPdf) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("net.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  QtPrinterSurface surface(printer);
  ASSERT_TRUE(surface.ok());
  draw_printed_net(surface);
  surface.EndDoc();
  EXPECT_TRUE(surface.ok());
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_GT(pdf.size(), 10000);
}

TEST(QtPrinterSurface, ReportsADocumentThatCannotBegin) {
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("missing/folder/net.pdf"));
  QtPrinterSurface surface(printer);
  EXPECT_FALSE(surface.ok());
  draw_printed_net(surface);
  surface.EndDoc();
  EXPECT_FALSE(surface.ok());
}

// The printed net's primitive circle: 285 * MapD = 5700 twips about (5700, 7000).
TEST(QtPrinterSurface, PlacesTwipsAtTheDeviceResolution) {
  constexpr int kDpi = 100;
  QImage page = page_image(kDpi, QSize(850, 1050));
  {
    QtPrinterSurface surface(page);
    ASSERT_TRUE(surface.ok());
    draw_printed_net(surface);
    surface.EndDoc();
  }
  constexpr double kPixelsPerTwip = kDpi / kTwipsPerInch;
  const QPointF centre(5700 * kPixelsPerTwip, 7000 * kPixelsPerTwip);
  // The thick pen is 3 printer pixels, 1 pixel at 100 dpi: its outer edge half a pixel out.
  const double outer_edge = 5700 * kPixelsPerTwip + 0.5;
  for (const double degrees : {20, 65, 110, 160, 200, 250, 290, 340}) {
    SCOPED_TRACE(degrees);
    EXPECT_NEAR(outermost_drawn(page, centre, degrees * std::numbers::pi / 180), outer_edge, 1.0);
  }
}

TEST(QtPrinterSurface, PenWidthCountsPrinterPixelsOf300PerInch) {
  struct Case {
    int dpi, draw_width;
    double device_pixels;
  };
  for (const Case& c : std::vector<Case>{{300, 1, 1}, {300, 3, 3}, {600, 3, 6}, {1200, 3, 12}}) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, width " << c.draw_width);
    QImage page = page_image(c.dpi, QSize(100, 100));
    QtPrinterSurface surface(page);
    surface.SetDrawWidth(c.draw_width);
    const double y = 50.5 * kTwipsPerInch / c.dpi;  // the middle of pixel row 50
    surface.Line(0, y, kTwipsPerInch * 100 / c.dpi, y);
    surface.EndDoc();
    double ink = 0;  // antialiasing keeps the area: the summed coverage is the pen's width
    for (int row = 0; row < page.height(); ++row) ink += qAlpha(page.pixel(50, row)) / 255.0;
    EXPECT_NEAR(ink, c.device_pixels, 0.3);
  }
}

TEST(QtPrinterSurface, TextAndPictureKeepTheirSizeInTwipsAtAnyResolution) {
  std::vector<double> line_heights;
  for (const int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    const double pixels_per_twip = dpi / kTwipsPerInch;
    QImage page = page_image(dpi, QSize(1000, 1000));
    QtPrinterSurface surface(page);
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    surface.PaintPicture(QtPicture(picture), 250, 400);  // natural size: 480 twips square
    surface.SetFontSize(12);
    surface.SetCurrentPosition(1000, 1000);
    surface.Print({{std::string("X"), PrintSep::kNewLine}});
    line_heights.push_back(surface.CurrentY() - 1000);
    surface.EndDoc();

    const auto red_at = [&](double x_twips, double y_twips) {
      return page.pixel(std::floor(x_twips * pixels_per_twip),
                        std::floor(y_twips * pixels_per_twip)) == qRgb(255, 0, 0);
    };
    EXPECT_TRUE(red_at(260, 410));
    EXPECT_TRUE(red_at(720, 870));
    EXPECT_FALSE(red_at(240, 500));
    EXPECT_FALSE(red_at(740, 500));
    EXPECT_FALSE(red_at(500, 890));
    // The letter hangs below and right of its position; the picture ends 270 twips before it.
    QRect inked;
    const int clear_of_picture = std::lround(800 * pixels_per_twip);
    for (int y = clear_of_picture; y < page.height(); ++y) {
      for (int x = clear_of_picture; x < page.width(); ++x) {
        if (qAlpha(page.pixel(x, y)) >= 128) inked |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_GE(inked.left(), 1000 * pixels_per_twip - 1);
    EXPECT_GE(inked.top(), 1000 * pixels_per_twip);
    EXPECT_LT(inked.bottom(), (1000 + line_heights.back()) * pixels_per_twip);
  }
  // 12 points of type and some leading: 240 twips and up, the same at both resolutions.
  EXPECT_GE(line_heights[0], 240);
  EXPECT_LE(line_heights[0], 360);
  EXPECT_NEAR(line_heights[1], line_heights[0], line_heights[0] * 0.03);
}

// A calibrated printer's correction stretches every length about the printable area's corner,
// each axis its own; the text keeps its size on paper, and so does the spacing of its lines.
TEST(QtPrinterSurface, ScalesLengthsByThePageScaleButNotTheText) {
  constexpr int kDpi = 100;
  QImage page = page_image(kDpi, QSize(200, 200));
  QtPrinterSurface surface(page);
  surface.SetFontSize(12);
  surface.SetCurrentPosition(0, 0);
  surface.Print({{std::string(" ")}});
  const double unscaled_line = surface.CurrentY();

  surface.SetPageScale({1.25, 0.8});
  surface.SetCurrentPosition(0, 0);
  surface.Print({{std::string(" ")}});
  EXPECT_NEAR(surface.CurrentY() * 0.8, unscaled_line, 1e-9);
  surface.SetDrawWidth(3);  // one pixel at 100 dpi
  // On paper the middle of pixel row 100 and of pixel column 156.
  const double row_y = 100.5 * kTwipsPerInch / kDpi / 0.8;
  const double column_x = 156.5 * kTwipsPerInch / kDpi / 1.25;
  surface.Line(0, row_y, kTwipsPerInch, row_y);        // one inch along, 1.25 on paper
  surface.Line(column_x, 0, column_x, kTwipsPerInch);  // one inch down, 0.8 on paper
  surface.EndDoc();

  const auto last_inked = [&](bool along_row) {
    int last = -1;
    for (int i = 0; i < 200; ++i) {
      const QRgb pixel = along_row ? page.pixel(i, 100) : page.pixel(156, i);
      if (qAlpha(pixel) >= 64) last = i;
    }
    return last;
  };
  EXPECT_NEAR(last_inked(true), 125, 1);
  EXPECT_NEAR(last_inked(false), 80, 1);
}

TEST(QtPrinterSurface, DrawsNothingAfterTheDocumentEnds) {
  QImage page = page_image(300, QSize(100, 100));
  QtPrinterSurface surface(page);
  surface.EndDoc();
  EXPECT_TRUE(surface.ok());
  surface.Line(0, 0, 480, 480);
  surface.Circle(240, 240, 100);
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) ASSERT_EQ(qAlpha(page.pixel(x, y)), 0);
  }
}

}  // namespace
}  // namespace wulff
