/*
 * Tests how Form1Stereo starts up: the small splash window shown at construction, the main layout
 * that Timer1 brings in, the defaults loaded into the boxes and the state, the fonts of the
 * captions, text printed on the window, and the background picture chosen when the timer fires.
 * Most tests use the Form1StereoTest fixture's form together with its show_main_window, state()
 * and path() helpers. The parameterised suite instead builds its own form on a temporary folder
 * and calls Timer1_Timer directly.
 */
#include <QFont>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include "core/base/drawing_surface.h"
#include "form1_stereo_fixture.h"
#include "qt/render/program_fonts.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

// The controls the user never reaches: hidden at load and never shown again.
std::vector<QWidget*> engine_controls(const Form1Stereo& f) {
  // The splash test and the main-layout test share this list, so both check that the same twenty
  // widgets stay hidden.
  return {f.投影方位,  f.h,
          f.k,         f.l,
          f.VScroll1,  f.VScroll2,
          f.VScroll3,  f.計算,
          f.印刷,      f.Command2,
          f.上回転,    f.下回転,
          f.右回転,    f.左回転,
          f.投影方位h, f.投影方位k,
          f.投影方位l, f.回転指定Frame,
          f.ウルフOK,  f.ウルフネット設定};
}

// isVisibleTo(&form) looks only at the widget's own hidden flag and those of its parents up to the
// form. The check therefore also holds in tests that never show the form. The failure message
// gives the class and position, since the widgets carry no object names.
void expect_visible(const Form1Stereo& form, const std::vector<QWidget*>& widgets, bool visible) {
  for (const QWidget* widget : widgets) {
    EXPECT_EQ(widget->isVisibleTo(&form), visible)
        << widget->metaObject()->className() << " " << widget->geometry().x() << ","
        << widget->geometry().y();
  }
}

TEST_F(Form1StereoTest, SplashShowsThePictureInAFixedSmallWindowUntilTheTimerFires) {
  form.show();
  QCoreApplication::processEvents();  // the frame is known once the window is shown
  const Form1Stereo& f = form;
  expect_visible(
      f, {f.OpeningFrame1, f.Image1, f.印刷設定, f.ウルフネット制御, f.VScroll4, f.太線間隔}, true);
  expect_visible(f,
                 {f.PictureStereo, f.プリンター設定, f.Map径, f.Label1, f.Command1, f.ウルフネット,
                  f.ウルフネット印刷, f.ステータスバー},
                 false);
  expect_visible(f, engine_controls(f), false);

  // 3852 and 4700 twips, at 15 twips per pixel, round to 257 and 313 pixels.
  EXPECT_EQ(f.frameGeometry().size(), QSize(257, 313)) << "outer size 3852 x 4700 twips";
  // Equal minimum and maximum sizes leave the user nothing to drag.
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "fixed border";
  EXPECT_EQ(f.OpeningFrame1->pos(), QPoint(0, 0));
  // The splash lies in front of the net style frame that shares its corner.
  EXPECT_EQ(f.childAt(40, 40), f.Image1);
  EXPECT_FALSE(f.Image1->pixmap().isNull());
  // With a 1000 ms single interval, the main layout comes about a second after start unless a test
  // brings it in sooner.
  EXPECT_TRUE(f.Timer1->isActive());
  EXPECT_EQ(f.Timer1->interval(), 1000);
}

// The splash at the screen's ratio, held by its label alone: once the main layout shows, no
// copy of it (such as one in the pixmap cache) stays in memory.
TEST_F(Form1StereoTest, SplashPictureIsFreedWithTheMainLayout) {
  // This copy shares its data with the label's pixmap. After the label lets go, isDetached is true
  // only if no other holder keeps a reference.
  QPixmap splash = form.Image1->pixmap();
  ASSERT_FALSE(splash.isNull());
  EXPECT_EQ(splash.size(), QSize(313, 267)) << "the picture for ratio 1, at the label's size";
  show_main_window();
  EXPECT_TRUE(form.Image1->pixmap().isNull());
  EXPECT_TRUE(splash.isDetached()) << "another copy of the splash is still held";
}

TEST_F(Form1StereoTest, TimerLaysOutTheMainWindowOnce) {
  show_main_window();
  const Form1Stereo& f = form;
  EXPECT_FALSE(f.Timer1->isActive());
  expect_visible(f,
                 {f.ウルフネット制御, f.ウルフネット, f.Label1, f.Map径, f.印刷設定, f.Command1,
                  f.PictureStereo, f.ステータスバー},
                 true);
  expect_visible(f, {f.OpeningFrame1, f.Image1, f.ウルフネット印刷, f.プリンター設定}, false);
  expect_visible(f, engine_controls(f), false);

  // 10275 / 15 = 685 and 10920 / 15 = 728 pixels.
  EXPECT_EQ(f.frameGeometry(), QRect(0, 0, 685, 728)) << "outer size 10275 x 10920 twips";
  EXPECT_NE(f.minimumSize(), f.maximumSize()) << "the main window is sizable";
  EXPECT_EQ(f.PictureStereo->geometry(), QRect(32, 112, 617, 553));
  // The point (300, 300) lies inside the picture's rectangle, which spans x 32 to 649 and y 112 to
  // 665.
  EXPECT_EQ(f.childAt(300, 300), f.PictureStereo);
  // The status bar lies under the picture, as wide, clear of every control (the hidden ↓ too).
  EXPECT_EQ(f.ステータスバー->geometry(), QRect(32, 673, 617, 20));
  // Hidden children are listed as well, but only direct children are checked. A child whose
  // geometry equals the whole form is skipped, since it would overlap the status bar by
  // construction.
  for (const QWidget* control : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != f.ステータスバー && control->geometry() != f.rect()) {
      EXPECT_FALSE(control->geometry().intersects(f.ステータスバー->geometry()))
          << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
  }

  // Clicking the net button must reveal ウルフネット印刷 and set fWulff in the shared state.
  form.ウルフネット->click();
  EXPECT_TRUE(f.ウルフネット印刷->isVisibleTo(&f));
  EXPECT_EQ(form.state().fWulff, 1);
}

// The form is never shown here, so every value checked comes from construction alone.
TEST_F(Form1StereoTest, LoadSetsTheDefaultsAndTheBoxesThatShowThem) {
  const Form1Stereo& f = form;
  const std::vector<std::pair<QLineEdit*, QString>> boxes{
      {f.太線間隔, "10"},        {f.細線間隔, "2"},        {f.太線色, "黒"},
      {f.細線色, "明るい緑"},    {f.太線太さ, "3"},        {f.細線太さ, "1"},
      {f.太線タイプ, "実線"},    {f.細線タイプ, "実線"},   {f.Limit_rText1, "15000"},
      {f.pr_cnt_xText1, "5700"}, {f.pr_cnt_yText1, "7000"}};
  for (const auto& [box, text] : boxes) EXPECT_EQ(box->text(), text);
  for (const QPlainTextEdit* box : {f.Map径, f.h, f.k, f.l})
    EXPECT_TRUE(box->toPlainText().isEmpty());
  EXPECT_EQ(f.Limit_r_HScroll1->value(), 15000);
  EXPECT_EQ(f.pr_cnt_xHScroll1->value(), 5700);
  EXPECT_EQ(f.pr_cnt_yVScroll12->value(), 7000);
  EXPECT_TRUE(f.方位指定Option->isChecked());

  const StereoState& s = form.state();
  EXPECT_EQ(s.ThickInterval, 10);
  EXPECT_EQ(s.ThinInterval, 2);
  // MapD already holds 20 while the Map径 box stays empty, so the state and the box can differ at
  // start.
  EXPECT_EQ(s.MapD, 20);
  EXPECT_EQ(s.OutDev, OutDevice::ds);
  EXPECT_EQ(s.Limit_r, 15000);
  EXPECT_EQ(s.pr_cnt_x, 5700);
  EXPECT_EQ(s.pr_cnt_y, 7000);
  // The state points at the picture box's own surface, so drawing through the state lands in the
  // widget.
  EXPECT_EQ(s.PictureStereo, &form.PictureStereo->surface());
  EXPECT_NE(s.Window, nullptr);
  EXPECT_FALSE(QFile::exists(path("prset.dat"))) << "the settings file is not read at start";
}

TEST_F(Form1StereoTest, NamedMinchoFontAndInterfaceFontResolveToJapaneseFaces) {
  // The expected families are whatever QFontInfo resolves the program_fonts names to. The test
  // therefore holds for any installed match, as long as the widgets resolve the same way.
  const QString mincho = QFontInfo(QFont(program_fonts().mincho)).family();
  const QString gothic = QFontInfo(QFont(program_fonts().gothic)).family();
  EXPECT_EQ(QFontInfo(form.Label1->font()).family(), mincho);
  EXPECT_EQ(QFontInfo(form.計算->font()).family(), mincho);
  EXPECT_EQ(QFontInfo(form.ウルフネット->font()).family(), gothic);
  EXPECT_EQ(QFontInfo(form.Map径->font()).family(), gothic);
}

TEST_F(Form1StereoTest, TextPrintedOnTheWindowShowsWhereNoControlCoversIt) {
  show_main_window();
  // Grabs a 300 by 30 strip starting at y 668 and counts the pixels darker than gray level 100.
  const auto dark_pixels = [&] {
    const QImage strip = form.grab(QRect(0, 668, 300, 30)).toImage();
    int count = 0;
    for (int y = 0; y < strip.height(); ++y) {
      for (int x = 0; x < strip.width(); ++x) count += qGray(strip.pixel(x, y)) < 100;
    }
    return count;
  };
  // The strip starts with no dark pixels, so any ink found afterwards comes from Print.
  EXPECT_EQ(dark_pixels(), 0);
  // 10020 / 15 = 668, the strip's top row.
  state().Window->SetCurrentPosition(0, 10020);
  state().Window->Print({{std::string("err : data too many")}});
  EXPECT_GT(dark_pixels(), 20);
}

// prepare writes, or leaves out, the icon file in the form's folder, and expected_size is the
// background size after the timer fires.
struct StartUpPictureCase {
  const char* name;
  std::function<void(const QString& file)> prepare;
  QSize expected_size;
};

class StartUpPictureTest : public testing::TestWithParam<StartUpPictureCase> {};

TEST_P(StartUpPictureTest, BackgroundComesFromTheFolderOrTheBuiltInCopy) {
  QTemporaryDir dir;
  GetParam().prepare(dir.filePath("モフル.ico"));
  // Built on the temporary folder, so the icon is looked up there.
  Form1Stereo form(dir.path());
  EXPECT_TRUE(form.PictureStereo->background().isNull()) << "no picture before the timer";
  // Called directly rather than waiting the timer's second.
  form.Timer1_Timer();
  EXPECT_EQ(form.PictureStereo->background().size(), GetParam().expected_size);
}

// A 16 by 24 icon is used as it is. Both a missing file and one that cannot be read as a picture
// lead to a 64 by 64 background. The last lambda gives each case's name as its test name.
INSTANTIATE_TEST_SUITE_P(
    Folders, StartUpPictureTest,
    testing::Values(StartUpPictureCase{"own_icon",
                                       [](const QString& file) {
                                         QImage image(16, 24, QImage::Format_ARGB32);
                                         image.fill(Qt::red);
                                         QImageWriter(file, "ico").write(image);
                                       },
                                       {16, 24}},
                    StartUpPictureCase{"missing", [](const QString&) {}, {64, 64}},
                    StartUpPictureCase{"not_a_picture",
                                       [](const QString& file) {
                                         QFile garbage(file);
                                         if (garbage.open(QIODevice::WriteOnly))
                                           garbage.write("not an icon");
                                       },
                                       {64, 64}}),
    [](const testing::TestParamInfo<StartUpPictureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace wulff
