// The window moved between screens of different device pixel ratios, on an offscreen platform
// with two such screens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/qt_picture_surface.h"
#include "qt/widgets/picture_box.h"
#include "support/net_image.h"

namespace wulff {
namespace {

TEST(ScreenChange, PictureFollowsTheWindowToAScreenOfAnotherRatio) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "the platform lacks the second screen";
  ASSERT_EQ(screens[1]->devicePixelRatio(), 2);

  QTemporaryDir dir;
  Form1Stereo form(dir.path());
  form.show();
  form.Timer1_Timer();
  form.ウルフネット->click();
  QApplication::processEvents();
  QtPictureSurface& picture = form.PictureStereo->surface();
  EXPECT_EQ(picture.image(), default_net_image(1));

  // What Qt delivers when a window changes screens: the window is repainted at the new ratio.
  form.windowHandle()->setScreen(screens[1]);
  QApplication::processEvents();
  EXPECT_EQ(form.PictureStereo->devicePixelRatioF(), 2);
  EXPECT_EQ(picture.device_pixel_ratio(), 2);
  EXPECT_EQ(picture.image(), default_net_image(2));

  form.windowHandle()->setScreen(screens[0]);
  QApplication::processEvents();
  EXPECT_EQ(picture.image(), default_net_image(1));
}

}  // namespace
}  // namespace wulff

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" WULFF_TWO_SCREENS_CONFIG);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
