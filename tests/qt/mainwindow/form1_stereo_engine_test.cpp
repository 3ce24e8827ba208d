/*
 * Drives the stereogram engine through the main window's buttons, index boxes and spinners. It
 * checks the shared state: fincalc becomes 1 once a calculation is drawn, and it also checks the
 * h, k and l boxes, the pointed position and the pixels on the picture. The subclass's constructor
 * shows the window, so every test starts from a laid-out form. drawn_pixels counts non-transparent
 * pixels on the picture's surface: 0 means nothing was drawn, and over 1000 stands for a drawn
 * stereogram or net.
 */
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "form1_stereo_fixture.h"
#include "qt/widgets/picture_box.h"
#include "support/print_dialog_steps.h"

namespace wulff {
namespace {

QStringList direction_boxes(const Form1Stereo& form) {
  return {form.h->toPlainText(), form.k->toPlainText(), form.l->toPlainText()};
}

// Counts every pixel whose alpha is not zero. The test that draws nothing expects 0, so the
// surface starts fully transparent.
int drawn_pixels(PictureBox& picture) {
  const QImage& image = picture.surface().image();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) != 0;
  }
  return count;
}

class Form1StereoEngineTest : public Form1StereoTest {
 protected:
  Form1StereoEngineTest() { show_main_window(); }
};

TEST_F(Form1StereoEngineTest, CalculateDrawsTheStereogramAndShowsTheDirection) {
  form.計算->click();
  EXPECT_EQ(state().fincalc, 1);
  EXPECT_EQ(direction_boxes(form), QStringList({"1", "0", "0"}));
  EXPECT_GT(drawn_pixels(*form.PictureStereo), 1000);

  form.左回転->click();
  // One click of 左回転 moves l from 0 to 0.09 while h and k stay at 1 and 0.
  EXPECT_EQ(direction_boxes(form), QStringList({"1", "0", "0.09"}));
}

// Without a first calculation, 左回転 and Command2 must leave fincalc at 0, all three boxes empty and
// the picture blank.
TEST_F(Form1StereoEngineTest, ArrowsDoNothingBeforeTheFirstCalculation) {
  form.左回転->click();
  form.Command2->click();
  EXPECT_EQ(state().fincalc, 0);
  EXPECT_EQ(direction_boxes(form), QStringList({"", "", ""}));
  EXPECT_EQ(drawn_pixels(*form.PictureStereo), 0);
}

TEST_F(Form1StereoEngineTest, EnterInAnIndexBoxCommitsWithoutRecalculating) {
  // The leading space and the trailing x are dropped: the box commits 1.5 and shows it back
  // cleaned.
  QTest::keyClicks(form.h, " 1.5x");
  QTest::keyClick(form.h, Qt::Key_Return);
  EXPECT_EQ(state().ht, 1.5);
  EXPECT_EQ(form.h->toPlainText(), "1.5");
  QTest::keyClicks(form.l, "-2");
  // Keypad Enter commits just as Return does.
  QTest::keyClick(form.l, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(state().lt, -2);
  EXPECT_EQ(form.l->toPlainText(), "-2");
  // Committing only stores the indices; no calculation runs, so fincalc stays 0.
  EXPECT_EQ(state().fincalc, 0);
}

// h starts at 1. The first lower-arrow step gives 0, a zero direction, so nothing is drawn. The
// second step gives -1, so the spinner recalculates.
TEST_F(Form1StereoEngineTest, IndexSpinnersStepOnceAndRecalculateUnlessTheDirectionVanishes) {
  form.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // lower arrow: 1 -> 0
  EXPECT_EQ(state().ht, 0);
  EXPECT_EQ(form.h->toPlainText(), "0");
  EXPECT_EQ(state().fincalc, 0) << "h = k = l = 0 is not drawn";

  form.VScroll1->setValue(700);  // a jump far down is still one step
  // However far the value jumps, h moves by one step only: from 0 to -1.
  EXPECT_EQ(state().ht, -1);
  EXPECT_EQ(form.h->toPlainText(), "-1");
  EXPECT_EQ(state().fincalc, 1);

  form.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);  // upper arrow
  EXPECT_EQ(state().kt, 1);
  // No spinner has set l here, so its box stays empty.
  EXPECT_EQ(direction_boxes(form), QStringList({"-1", "1", ""}));
}

TEST_F(Form1StereoEngineTest, PointingFollowsTheOptionButtonsAndTriangleTurnsTowardsIt) {
  form.計算->click();
  QTest::mouseClick(form.PictureStereo, Qt::LeftButton, {}, QPoint(300, 270));
  EXPECT_EQ(state().fMouseDown, 1);
  EXPECT_NEAR(state().pointedPx, 0, 1e-9) << "the [100] pole at the centre";
  EXPECT_NEAR(state().pointedPy, 0, 1e-9);

  form.自由回転Option->setChecked(true);
  QTest::mouseClick(form.PictureStereo, Qt::LeftButton, {}, QPoint(433, 270));  // right of centre
  // In free rotation, the click's x maps to (x × 15 − 4500) / 40. For 433 this gives (6495 − 4500)
  // / 40 = 49.875; for 300 it would give 0, the centre.
  EXPECT_NEAR(state().pointedPx, (433 * 15 - 4500) / 40.0, 1e-9);
  EXPECT_NEAR(state().pointedPy, 0, 1e-9);

  // Command2 turns towards the pointed spot. A point straight to the right gives cos 0 and sin 1,
  // and the pointing is cleared.
  form.Command2->click();
  EXPECT_NEAR(state().Coss, 0, 1e-12);
  EXPECT_NEAR(state().Sins, 1, 1e-12);
  EXPECT_EQ(state().fMouseDown, 0);
}

// ウルフOK draws the net even before any calculation, and fincalc stays 0. ウルフネット設定 brings back the
// hidden control panel.
TEST_F(Form1StereoEngineTest, NetOkAndSettingsButtons) {
  form.ウルフOK->click();  // before any calculation: the net alone, added to the picture
  EXPECT_GT(drawn_pixels(*form.PictureStereo), 1000);
  EXPECT_EQ(state().fincalc, 0);

  form.ウルフネット制御->hide();
  form.ウルフネット設定->click();
  EXPECT_TRUE(form.ウルフネット制御->isVisibleTo(&form));
}

// The print dialog's answer sends the job into a PDF file. Printing must not write prset.dat, must
// leave the output device at ds with no printer kept, and must show no message.
TEST_F(Form1StereoEngineTest, StereogramPrintsIntoAPdfWithoutReloadingTheSettings) {
  form.計算->click();
  const QString pdf = path("stereogram.pdf");
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }));
  form.印刷->click();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_FALSE(QFile::exists(path("prset.dat")));
  EXPECT_EQ(state().OutDev, OutDevice::ds);
  EXPECT_EQ(state().Printer, nullptr);
  EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace wulff
