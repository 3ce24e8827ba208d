#include "qt/export/page_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "core/base/stereo_state.h"
#include "core/printing/net_page.h"

namespace wulff {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMarginTwips = 200;  // 10 points

PageDrawer net_page(double map_diameter) {
  return [map_diameter](DrawingSurface& printer) {
    auto state = std::make_unique<StereoState>();
    state->MapD = map_diameter;
    draw_net_page(*state, printer, nullptr);
  };
}

TEST(PageExport, FormatComesFromTheExtension) {
  EXPECT_EQ(export_format_of("a/net.pdf"), ExportFormat::pdf);
  EXPECT_EQ(export_format_of("net.SVG"), ExportFormat::svg);
  EXPECT_EQ(export_format_of("ウルフネット-20cm.png"), ExportFormat::png);
  EXPECT_EQ(export_format_of("net.jpg"), std::nullopt);
  EXPECT_EQ(export_format_of("pdf"), std::nullopt);
}

TEST(PageExport, SheetHasThePrintedPagesMargins) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageLayout layout = export_page_layout(QPageSize::A4);
  EXPECT_EQ(layout.margins(QPageLayout::Point), printer.pageLayout().margins(QPageLayout::Point));
  EXPECT_EQ(layout.fullRectPoints(), printer.pageLayout().fullRectPoints());
}

TEST(PageExport, SvgHasThePaperSizeInMillimetresAndVectorLines) {
  struct Case {
    QPageSize::PageSizeId paper;
    const char* width;
    const char* height;
  };
  for (const Case& c :
       {Case{QPageSize::A4, "210mm", "297mm"}, Case{QPageSize::Letter, "215.9mm", "279.4mm"},
        Case{QPageSize::A3, "297mm", "420mm"}}) {
    SCOPED_TRACE(c.width);
    const std::optional<QByteArray> svg =
        render_page(ExportFormat::svg, export_page_layout(c.paper), 0, net_page(20));
    ASSERT_TRUE(svg);
    const QString text = QString::fromUtf8(*svg);
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(c.width, c.height)))
        << text.left(300).toStdString();
    EXPECT_GT(text.count(QStringLiteral("<path")), 50) << "the net as vector paths";
    EXPECT_FALSE(text.contains(QStringLiteral("<image"))) << "no bitmap of the net";
  }
}

// The horizontal diameter, on the row of the print centre: 570 * MapD twips between the outer
// edges of the primitive circle's stroke, less the thick pen's width (3 printer pixels, one pixel
// at 100 dpi). A pixel counts as inked when the black covers at least half of it.
TEST(PageExport, PngDiameterMeasures570TwipsPerCentimetre) {
  constexpr int kDpi = 100;
  for (const double map_diameter : {20.0, 7.5}) {
    SCOPED_TRACE(map_diameter);
    const std::optional<QByteArray> png = render_page(
        ExportFormat::png, export_page_layout(QPageSize::A4), kDpi, net_page(map_diameter));
    ASSERT_TRUE(png);
    QImage image;
    ASSERT_TRUE(image.loadFromData(*png, "PNG"));
    EXPECT_EQ(image.size(), QSize(827, 1169));
    EXPECT_NEAR(image.dotsPerMeterX(), kDpi / 0.0254, 1);

    const int row = static_cast<int>((7000 + kMarginTwips) * kDpi / kTwipsPerInch);
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, row)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_LE(left, right);
    constexpr int kThickPenPixels = 1;
    EXPECT_NEAR(right + 1 - left - kThickPenPixels, 570 * map_diameter * kDpi / kTwipsPerInch, 2);
    EXPECT_NEAR((left + right + 1) / 2.0, (5700 + kMarginTwips) * kDpi / kTwipsPerInch, 1);
  }
}

TEST(PageExport, PdfIsOneA4PageDrawnAsVectors) {
  const std::optional<QByteArray> pdf =
      render_page(ExportFormat::pdf, export_page_layout(QPageSize::A4), 0, net_page(20));
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->startsWith("%PDF-"));
  EXPECT_EQ(pdf->count("/Type /Page\n"), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595[.0-9]* 842[.0-9]*\\]"))
                  .match(QString::fromLatin1(*pdf))
                  .hasMatch());
  EXPECT_FALSE(pdf->contains("/Subtype /Image")) << "no bitmap without a start-up picture";
}

TEST(PageExport, ImageSizeIsLimitedOnEverySide) {
  for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A3}) {
    SCOPED_TRACE(paper);
    const QPageLayout layout = export_page_layout(paper);
    const int max_dpi = max_page_image_dpi(layout);
    const QSize largest = page_image_size(layout, max_dpi);
    const QSize beyond = page_image_size(layout, max_dpi + 1);
    EXPECT_LE(std::max(largest.width(), largest.height()), kMaxImageSide);
    EXPECT_GT(std::max(beyond.width(), beyond.height()), kMaxImageSide);
  }
  EXPECT_EQ(page_image_size(export_page_layout(QPageSize::A4), kDefaultPngDpi), QSize(2480, 3508));
}

TEST(PageExport, FailedExportLeavesNoFileAndAnOldFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing_folder = dir.filePath("no/such/net.pdf");
  const FileSave no_folder = export_page(missing_folder, ExportFormat::pdf,
                                         export_page_layout(QPageSize::A4), 0, net_page(20));
  EXPECT_FALSE(no_folder.saved);
  EXPECT_EQ(no_folder.path, missing_folder);
  EXPECT_FALSE(no_folder.reason.isEmpty());

  // A page that cannot be drawn never replaces the file already there.
  const QString old_file = dir.filePath("net.png");
  {
    QFile file(old_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  const FileSave undrawable =
      export_page(old_file, ExportFormat::png, export_page_layout(QPageSize::A4), 0, net_page(20));
  EXPECT_FALSE(undrawable.saved);
  QFile file(old_file);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"net.png"}));
}

}  // namespace
}  // namespace wulff
