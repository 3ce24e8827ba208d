#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "core/wulffnet/palette.h"
#include "form1_stereo_fixture.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

QAccessibleValueInterface* value_of(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->valueInterface() : nullptr;
}

// The number a style box shows: its number, or the index of its colour or line-type name.
int shown_number(const QLineEdit* box) {
  bool is_number = false;
  const int number = box->text().toInt(&is_number);
  if (is_number) return number;
  const QByteArray name = box->text().toUtf8();
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i].name == name.toStdString()) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < kLineTypeNames.size(); ++i) {
    if (kLineTypeNames[i] == name.toStdString()) return static_cast<int>(i);
  }
  ADD_FAILURE() << "unknown box text " << name.toStdString();
  return -1;
}

class Form1StereoAccessibilityTest : public Form1StereoTest {
 protected:
  void SetUp() override { show_main_window(); }

  std::vector<std::pair<Spinner*, QLineEdit*>> style_row() const {
    const Form1Stereo& f = form;
    return {{f.VScroll6, f.太線色},      {f.VScroll4, f.太線間隔},   {f.VScroll8, f.太線太さ},
            {f.VScroll10, f.太線タイプ}, {f.VScroll7, f.細線色},     {f.VScroll5, f.細線間隔},
            {f.VScroll9, f.細線太さ},    {f.VScroll11, f.細線タイプ}};
  }
};

TEST_F(Form1StereoAccessibilityTest, StyleSpinnersReadAsSpinButtonsWithTheValueTheirBoxShows) {
  for (const auto& [spinner, box] : style_row()) {
    SCOPED_TRACE(box->accessibleName().toStdString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spinner);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), shown_number(box));
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
      QTest::keyClick(spinner, key);
      EXPECT_EQ(value->currentValue().toInt(), shown_number(box));
    }
    EXPECT_LE(value->minimumValue().toInt(), value->currentValue().toInt());
    EXPECT_GE(value->maximumValue().toInt(), value->currentValue().toInt());
  }
  EXPECT_EQ(value_of(form.VScroll6)->maximumValue().toInt(), 15);
  EXPECT_EQ(value_of(form.VScroll10)->maximumValue().toInt(), 6);
  EXPECT_EQ(value_of(form.VScroll5)->minimumValue().toInt(), 1);
}

// A value set by a screen reader steps the spinner as its arrows do, within the same limits.
TEST_F(Form1StereoAccessibilityTest, ASetValueStepsTheSpinnerUntilTheBoxShowsItOrALimitHolds) {
  struct Case {
    const char* what;
    Spinner* Form1Stereo::*spinner;
    QLineEdit* Form1Stereo::*box;
    int wanted;
    const char* shown;
  };
  const Case cases[] = {
      {"thick interval down to 5", &Form1Stereo::VScroll4, &Form1Stereo::太線間隔, 5, "5"},
      {"thin interval stops below the thick one", &Form1Stereo::VScroll5, &Form1Stereo::細線間隔,
       20, "4"},
      {"thin interval stops at 1", &Form1Stereo::VScroll5, &Form1Stereo::細線間隔, -3, "1"},
      {"thick colour to the last name", &Form1Stereo::VScroll6, &Form1Stereo::太線色, 99,
       "明るい白"},
      {"thin line type to 点線", &Form1Stereo::VScroll11, &Form1Stereo::細線タイプ, 2, "点線"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    value_of(form.*c.spinner)->setCurrentValue(c.wanted);
    EXPECT_EQ((form.*c.box)->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(value_of(form.*c.spinner)->currentValue().toInt(), shown_number(form.*c.box));
  }
}

TEST_F(Form1StereoAccessibilityTest,
       ThePictureSaysWhatItShowsAndTheDiameterBoxTheDiameterInEffect) {
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form.PictureStereo);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("ステレオ投影図"));
  EXPECT_EQ(picture->text(QAccessible::Description), QStringLiteral("左上に起動時の絵"));

  form.Map径->setPlainText(QStringLiteral("12.5"));
  QTest::keyClick(form.Map径, Qt::Key_Return);
  EXPECT_TRUE(
      form.Map径->accessibleDescription().startsWith(QStringLiteral("いまの直径 12.5 cm。")));
  form.ウルフネット->click();
  EXPECT_EQ(picture->text(QAccessible::Description),
            QStringLiteral("ウルフネット（直径 12.5 cm、太線 10°、細線 2°）、左上に起動時の絵"));
}

}  // namespace
}  // namespace wulff
