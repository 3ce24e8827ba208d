#include "qt/files/start_up_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/base/stereo_state.h"
#include "qt/export/page_export.h"
#include "qt/pages/net_page_drawer.h"
#include "qt/pages/page_painting.h"
#include "qt/pages/page_sheet.h"

namespace wulff {
namespace {

constexpr char kBuiltIn[] = ":/wulffnet/モフル.ico";

struct FolderCase {
  const char* name;
  std::function<void(const QString& file)> prepare;
  QSize shown;
  QSize printed;
};

class StartUpPictureFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(StartUpPictureFolderTest, ShowsTheFirstImageAndPrintsTheLargestAtTheSameSize) {
  QTemporaryDir dir;
  GetParam().prepare(dir.filePath("モフル.ico"));
  const StartUpPicture picture = start_up_picture(QDir(dir.path()));
  EXPECT_EQ(picture.shown.size(), GetParam().shown);
  EXPECT_EQ(picture.shown.devicePixelRatio(), 1);
  EXPECT_EQ(picture.printed.size(), GetParam().printed);
  EXPECT_EQ(picture.printed.deviceIndependentSize(), QSizeF(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StartUpPictureFolderTest,
    testing::Values(FolderCase{"missing", [](const QString&) {}, {64, 64}, {256, 256}},
                    FolderCase{"own_one_size",
                               [](const QString& file) {
                                 QImage image(16, 24, QImage::Format_ARGB32);
                                 image.fill(Qt::red);
                                 QImageWriter(file, "ico").write(image);
                               },
                               {16, 24},
                               {16, 24}},
                    FolderCase{
                        "own_several_sizes",
                        [](const QString& file) { QFile::copy(QString::fromUtf8(kBuiltIn), file); },
                        {64, 64},
                        {256, 256}},
                    FolderCase{"not_a_picture",
                               [](const QString& file) {
                                 QFile garbage(file);
                                 if (garbage.open(QIODevice::WriteOnly))
                                   garbage.write("not an icon");
                               },
                               {64, 64},
                               {256, 256}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(StartUpPicture, FirstImageOfTheBuiltInCopyIsTheOneTheWindowAlwaysShowed) {
  QTemporaryDir dir;
  const StartUpPicture picture = start_up_picture(QDir(dir.path()));
  EXPECT_EQ(picture.shown, QImage(QString::fromUtf8(kBuiltIn)));
  EXPECT_EQ(picture.printed.pixelColor(128, 128).alpha(), 255) << "the cat fills the middle";
}

// The colours in the picture's area on a 600 dpi page. A picture of 64 by 64 pixels stretched
// over the 400 by 400 device pixels brings no more than its own 4096 pixels' colours (the
// built-in one some 700); the 256-pixel image brings the shades of its finer edges (some 1300).
int colours_in_printed_picture(const QImage& picture) {
  const QPageLayout layout = export_page_layout(QPageSize::A4);
  constexpr int kDpi = 600;
  QImage page(page_image_size(layout, kDpi), QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(qRound(kDpi / 0.0254));
  page.setDotsPerMeterY(qRound(kDpi / 0.0254));
  auto state = std::make_unique<StereoState>();
  state->MapD = 20;
  EXPECT_TRUE(paint_page(page, layout, net_page_drawer(*state, picture)));

  // The picture is 64 pixels at 96 dpi, at (250, 400) twips in the printable area.
  const QPointF origin = printable_origin_on(page, layout);
  const auto to_pixels = [](double twips) { return qRound(twips * kDpi / 1440); };
  const QRect area(to_pixels(origin.x() + 250), to_pixels(origin.y() + 400), 64 * kDpi / 96,
                   64 * kDpi / 96);
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(page.pixel(x, y));
  }
  return int(colours.size());
}

TEST(StartUpPicture, PrintedPageIsSharperWithTheLargestImage) {
  QTemporaryDir dir;
  const StartUpPicture picture = start_up_picture(QDir(dir.path()));
  const int from_largest = colours_in_printed_picture(picture.printed);
  const int from_first = colours_in_printed_picture(picture.shown);
  RecordProperty("colours_from_largest", from_largest);
  RecordProperty("colours_from_first", from_first);
  EXPECT_LE(from_first, 64 * 64);
  EXPECT_GT(from_largest, from_first * 3 / 2);
}

}  // namespace
}  // namespace wulff
