#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <array>

#include "form1_stereo_fixture.h"
#include "support/print_dialog_steps.h"

namespace wulff {
namespace {

// The main window, active, so that keys and shortcuts reach it as they do on a desktop.
class Form1StereoKeyboardTest : public Form1StereoTest {
 protected:
  void SetUp() override {
    show_main_window();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The controls Tab visits, from start round to where it comes back to start.
  static std::vector<QWidget*> tab_walk(QWidget* start, Qt::KeyboardModifiers modifiers = {}) {
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> visited{start};
    for (int i = 0; i < 50; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      if (QApplication::focusWidget() == start) break;
      visited.push_back(QApplication::focusWidget());
    }
    return visited;
  }
};

TEST_F(Form1StereoKeyboardTest, TabWalksTheStyleRowThenTheButtonsAndLeavesTheDiameterBox) {
  const Form1Stereo& f = form;
  const std::vector<QWidget*> style_row{f.VScroll6, f.VScroll4, f.VScroll8, f.VScroll10,
                                        f.VScroll7, f.VScroll5, f.VScroll9, f.VScroll11};
  auto main_phase = style_row;
  main_phase.insert(main_phase.end(), {f.ウルフネット, f.Map径, f.印刷設定, f.Command1});
  EXPECT_EQ(tab_walk(f.VScroll6), main_phase);

  form.ウルフネット->click();
  auto after_net = style_row;
  after_net.insert(after_net.end(),
                   {f.ウルフネット, f.ウルフネット印刷, f.Map径, f.印刷設定, f.Command1});
  EXPECT_EQ(tab_walk(f.VScroll6), after_net);

  form.印刷設定->click();
  auto with_frame = style_row;
  with_frame.insert(with_frame.end(), {f.ウルフネット, f.ウルフネット印刷, f.Map径, f.印刷設定,
                                       f.Limit_r_HScroll1, f.pr_cnt_xHScroll1, f.pr_cnt_yVScroll12,
                                       f.プリンターOK, f.印刷の校正ボタン, f.Command1});
  EXPECT_EQ(tab_walk(f.VScroll6), with_frame);

  // Shift+Tab walks back, out of the diameter box too, which never takes a tab character.
  form.Map径->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(form.Map径, "12");
  QTest::keyClick(form.Map径, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.ウルフネット印刷);
  EXPECT_EQ(form.Map径->toPlainText(), "12");
}

TEST_F(Form1StereoKeyboardTest, TheFocusedControlHasARingAroundIt) {
  tab_walk(form.VScroll6);
  form.VScroll8->setFocus(Qt::TabFocusReason);
  const auto* ring = form.findChild<QFocusFrame*>();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  const QRect spinner(form.VScroll8->mapTo(&form, QPoint(0, 0)), form.VScroll8->size());
  const QRect around(ring->mapTo(&form, QPoint(0, 0)), ring->size());
  EXPECT_TRUE(around.contains(spinner) && around != spinner);
}

// Every number the style row holds, with the spinners' last positions.
std::array<int, 16> style_settings(const StereoState& s) {
  return {s.ThickInterval, s.ThinInterval, s.ThickColor, s.ThinColor, s.ThickWidth, s.ThinWidth,
          s.ThickStyle,    s.ThinStyle,    s.LastVs4,    s.LastVs5,   s.LastVs6,    s.LastVs7,
          s.LastVs8,       s.LastVs9,      s.LastVs10,   s.LastVs11};
}

void press(QWidget* widget, Qt::Key key, bool auto_repeat) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), auto_repeat);
  QApplication::sendEvent(widget, &event);
}

// A key held down runs through the steps one per press, stops at the limits and obeys the
// thick-above-thin rule, exactly as the arrow buttons do.
TEST_F(Form1StereoTest, UpAndDownKeysStepEachSpinnerExactlyAsItsArrowButtons) {
  struct Step {
    Qt::Key key;
    QAbstractSlider::SliderAction arrow;
    int presses;
  };
  const Step held[] = {{Qt::Key_Up, QAbstractSlider::SliderSingleStepSub, 25},
                       {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd, 40},
                       {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub, 3}};
  for (Spinner* Form1Stereo::*spinner :
       {&Form1Stereo::VScroll4, &Form1Stereo::VScroll5, &Form1Stereo::VScroll6,
        &Form1Stereo::VScroll7, &Form1Stereo::VScroll8, &Form1Stereo::VScroll9,
        &Form1Stereo::VScroll10, &Form1Stereo::VScroll11}) {
    Form1Stereo by_arrows(dir.path()), by_keys(dir.path());
    SCOPED_TRACE((by_keys.*spinner)->toolTip().toStdString());
    for (const Step& step : held) {
      for (int i = 0; i < step.presses; ++i) {
        (by_arrows.*spinner)->triggerAction(step.arrow);
        press(by_keys.*spinner, step.key, i > 0);
        ASSERT_EQ(style_settings(by_keys.state()), style_settings(by_arrows.state()));
        ASSERT_EQ((by_keys.*spinner)->value(), (by_arrows.*spinner)->value());
      }
    }
  }
}

TEST_F(Form1StereoTest, ArrowKeysMoveTheSettingsScrollBarsByTheirLineStep) {
  struct KeyCase {
    QScrollBar* bar;
    Qt::Key key;
    const double* setting;
    double expected;
    QLineEdit* box;
  };
  const StereoState& s = state();
  const KeyCase cases[] = {
      {form.Limit_r_HScroll1, Qt::Key_Right, &s.Limit_r, 15001, form.Limit_rText1},
      {form.Limit_r_HScroll1, Qt::Key_Left, &s.Limit_r, 15000, form.Limit_rText1},
      {form.pr_cnt_xHScroll1, Qt::Key_Left, &s.pr_cnt_x, 5699, form.pr_cnt_xText1},
      {form.pr_cnt_yVScroll12, Qt::Key_Down, &s.pr_cnt_y, 7001, form.pr_cnt_yText1},
      {form.pr_cnt_yVScroll12, Qt::Key_Up, &s.pr_cnt_y, 7000, form.pr_cnt_yText1},
  };
  for (const KeyCase& c : cases) {
    press(c.bar, c.key, false);
    EXPECT_EQ(*c.setting, c.expected);
    EXPECT_EQ(c.box->text(), QString::number(c.expected));
  }
}

// What a Japanese input method hands the box once the user confirms the conversion.
void type_through_input_method(QWidget* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

struct WideCase {
  const char* typed;
  double map_d;
  const char* shown;
};

TEST_F(Form1StereoKeyboardTest, DiameterBoxReadsFullWidthFormsAndShowsTheDiameterInEffect) {
  EXPECT_TRUE(form.Map径->toPlainText().isEmpty());
  EXPECT_EQ(form.Map径->placeholderText(), "20");
  const WideCase cases[] = {
      {"１５", 15, "15"},
      {"－３", 1, "1"},
      {"　７．５", 7.5, "7.5"},
      {"１e2", 20, "20"},
      {"１２．２５", 12.25, "12.25"},
      {"ａ１", 1, "1"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.typed);
    form.Map径->clear();
    type_through_input_method(form.Map径, QString::fromUtf8(c.typed));
    QTest::keyClick(form.Map径, Qt::Key_Return);
    EXPECT_EQ(state().MapD, c.map_d);
    EXPECT_EQ(form.Map径->toPlainText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(form.Map径->placeholderText(), QString::fromUtf8(c.shown));
  }
  // Text that came in whole, as a paste does: the first line counts, and any length reads.
  const WideCase whole[] = {{"８\n９", 8, "8"}, {"", 1, "1"}};
  for (const WideCase& c : whole) {
    form.Map径->setPlainText(QString::fromUtf8(c.typed));
    QTest::keyClick(form.Map径, Qt::Key_Return);
    EXPECT_EQ(state().MapD, c.map_d);
  }
  form.Map径->setPlainText(QString(10000, u'１'));
  QTest::keyClick(form.Map径, Qt::Key_Return);
  EXPECT_EQ(state().MapD, 20);
  form.Map径->setPlainText(QString(10000, u'x'));
  QTest::keyClick(form.Map径, Qt::Key_Return);
  EXPECT_EQ(state().MapD, 1);
  form.Map径->clear();
  EXPECT_EQ(form.Map径->placeholderText(), "1") << "the diameter in effect";
}

TEST_F(Form1StereoKeyboardTest, CtrlPPrintsTheNetOnlyOnceItsButtonIsShown) {
  int dialogs = 0;
  form.set_print_dialog(cancelled(dialogs));
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 0) << "before the net has been shown";
  form.ウルフネット->click();
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
}

// The menu runs its own event loop, so what it shows is read from inside that loop. (The Menu
// key's own request comes from the X platform plugin, so it is tried under X.)
TEST_F(Form1StereoKeyboardTest, ShiftF10OpensTheContextMenuOfTheFocusedControl) {
  form.ウルフネット->click();
  form.ウルフネット印刷->setFocus(Qt::TabFocusReason);
  QList<QAction*> shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      shown = menu->actions();
      menu->close();
    }
  });
  closer.start(10);
  QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 2000));
  EXPECT_EQ(shown, form.ウルフネット印刷->actions());
}

TEST_F(Form1StereoKeyboardTest, CtrlQIsTheExitButton) {
  // The button's own action ends the program; here only its click is counted.
  QObject::disconnect(form.Command1, &QPushButton::clicked, &form, nullptr);
  const QSignalSpy exit_clicks(form.Command1, &QPushButton::clicked);
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(exit_clicks.count(), 1);
}

TEST_F(Form1StereoKeyboardTest, EscapeClosesTheSettingsFrameKeepingTheValuesUnsaved) {
  write_file("prset.dat", "4000 5000 6000");
  form.印刷設定->click();
  form.pr_cnt_xHScroll1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.pr_cnt_xHScroll1, Qt::Key_Right);
  QTest::keyClick(form.pr_cnt_xHScroll1, Qt::Key_Escape);
  EXPECT_FALSE(form.プリンター設定->isVisibleTo(&form));
  EXPECT_EQ(state().pr_cnt_x, 5001) << "a moved value stays in use";
  EXPECT_EQ(read_file("prset.dat"), "4000 5000 6000") << "only OK saves";
  EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace wulff
