#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest/QTest>

#include "form1_stereo_fixture.h"

namespace wulff {
namespace {

struct DiameterCase {
  const char* typed;
  double map_d;
  const char* shown;
};

TEST_F(Form1StereoTest, EnterInTheDiameterBoxCommitsAndShowsTheNumberAlone) {
  show_main_window();
  const DiameterCase cases[] = {
      {"25", 20, "20"}, {"7.5", 7.5, "7.5"}, {"abc", 1, "1"},        {"0", 1, "1"},
      {"-3", 1, "1"},   {"1e400", 20, "20"}, {"  7.5x", 7.5, "7.5"}, {"12.25", 12.25, "12.25"},
  };
  for (const DiameterCase& c : cases) {
    SCOPED_TRACE(c.typed);
    form.Map径->clear();
    QTest::keyClicks(form.Map径, QString::fromUtf8(c.typed));
    ASSERT_EQ(form.Map径->toPlainText(), QString::fromUtf8(c.typed)) << "typing reaches the box";
    QTest::keyClick(form.Map径, Qt::Key_Return);
    EXPECT_EQ(state().MapD, c.map_d);
    EXPECT_EQ(form.Map径->toPlainText(), QString::fromUtf8(c.shown));
  }
  // The keypad's Enter commits too, and typing after a commit continues the shown number.
  QTest::keyClicks(form.Map径, "5");
  QTest::keyClick(form.Map径, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(state().MapD, 12.255);
  EXPECT_EQ(form.Map径->toPlainText(), "12.255");
}

// One user action on a spinner, and what its box shows afterwards.
struct SpinnerAction {
  enum Kind {
    kUpArrow,    // the upper arrow: one position towards 1000
    kDownArrow,  // the lower arrow
    kToTop,      // the thumb thrown to position 1000 in one change
    kToBottom,   // to -1000
    kDrag,       // a drag of the thumb over many positions, let go once
  } kind;
  const char* shown;
};

void act(QScrollBar* bar, SpinnerAction::Kind kind) {
  switch (kind) {
    case SpinnerAction::kUpArrow:
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case SpinnerAction::kDownArrow:
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case SpinnerAction::kToTop:
      bar->setValue(bar->minimum());
      break;
    case SpinnerAction::kToBottom:
      bar->setValue(bar->maximum());
      break;
    case SpinnerAction::kDrag:
      bar->setSliderDown(true);
      for (int value = bar->value(); value > bar->value() - 300; value -= 7) {
        bar->setSliderPosition(value);
      }
      bar->setSliderDown(false);
      break;
  }
}

struct SpinnerCase {
  const char* name;
  Spinner* Form1Stereo::*spinner;
  QLineEdit* Form1Stereo::*box;
  std::vector<SpinnerAction> actions;
};

TEST_F(Form1StereoTest, StyleSpinnersStepOncePerChangeWithinTheirLimits) {
  using A = SpinnerAction;
  const SpinnerCase cases[] = {
      {"thin interval stops below the thick one",
       &Form1Stereo::VScroll5,
       &Form1Stereo::細線間隔,
       {{A::kUpArrow, "3"},
        {A::kUpArrow, "4"},
        {A::kUpArrow, "5"},
        {A::kUpArrow, "6"},
        {A::kUpArrow, "7"},
        {A::kUpArrow, "8"},
        {A::kUpArrow, "9"},
        {A::kUpArrow, "9"},
        {A::kDownArrow, "8"}}},
      {"thick interval at thin + 1 stays",
       &Form1Stereo::VScroll4,
       &Form1Stereo::太線間隔,
       {{A::kDownArrow, "9"},
        {A::kDownArrow, "8"},
        {A::kDownArrow, "7"},
        {A::kDownArrow, "6"},
        {A::kDownArrow, "5"},
        {A::kDownArrow, "4"},
        {A::kDownArrow, "3"},
        {A::kDownArrow, "3"},
        {A::kUpArrow, "4"}}},
      {"colour clamps at 15 and steps back at once",
       &Form1Stereo::VScroll7,
       &Form1Stereo::細線色,
       {{A::kUpArrow, "明るいシアン"},
        {A::kUpArrow, "明るい赤"},
        {A::kUpArrow, "明るいマゼンタ"},
        {A::kUpArrow, "明るい黄"},
        {A::kUpArrow, "明るい白"},
        {A::kUpArrow, "明るい白"},
        {A::kDownArrow, "明るい黄"}}},
      {"a spinner at its top end no longer steps up",
       &Form1Stereo::VScroll6,
       &Form1Stereo::太線色,
       {{A::kToTop, "青"}, {A::kUpArrow, "青"}, {A::kUpArrow, "青"}, {A::kDownArrow, "黒"}}},
      {"a spinner at its bottom end no longer steps down",
       &Form1Stereo::VScroll10,
       &Form1Stereo::太線タイプ,
       {{A::kUpArrow, "鎖線"},
        {A::kUpArrow, "点線"},
        {A::kToBottom, "鎖線"},
        {A::kDownArrow, "鎖線"},
        {A::kUpArrow, "点線"}}},
      {"a thumb drag is one step",
       &Form1Stereo::VScroll8,
       &Form1Stereo::太線太さ,
       {{A::kDrag, "4"}, {A::kDrag, "5"}, {A::kDownArrow, "4"}}},
      {"thin width never reaches the thick one",
       &Form1Stereo::VScroll9,
       &Form1Stereo::細線太さ,
       {{A::kUpArrow, "2"}, {A::kUpArrow, "2"}, {A::kDownArrow, "1"}, {A::kDownArrow, "1"}}},
  };
  for (const SpinnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Form1Stereo fresh(dir.path());
    QScrollBar* spinner = fresh.*c.spinner;
    for (const SpinnerAction& action : c.actions) {
      act(spinner, action.kind);
      EXPECT_EQ((fresh.*c.box)->text(), QString::fromUtf8(action.shown));
    }
  }
}

TEST_F(Form1StereoTest, StyleSpinnersChangeTheStateTheNetIsDrawnWith) {
  form.VScroll11->triggerAction(QAbstractSlider::SliderSingleStepSub);
  form.VScroll11->triggerAction(QAbstractSlider::SliderSingleStepSub);
  form.VScroll6->triggerAction(QAbstractSlider::SliderSingleStepSub);
  form.VScroll5->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(state().ThinStyle, 2);
  EXPECT_EQ(state().ThickColor, 1);
  EXPECT_EQ(state().ThinInterval, 3);
  EXPECT_EQ(state().LastVs11, 2);
}

}  // namespace
}  // namespace wulff
