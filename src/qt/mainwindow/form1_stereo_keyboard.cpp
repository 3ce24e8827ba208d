// The window by keyboard: the order Tab walks, the focus that shows where it is, and the
// shortcuts.

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "qt/mainwindow/form1_stereo.h"

namespace wulff {
namespace {

// A shortcut that acts only while its control is visible: Qt passes over the shortcuts of hidden
// widgets.
void add_shortcut(QWidget* control, const QKeySequence& keys, const std::function<void()>& act) {
  auto* shortcut = new QShortcut(keys, control);
  QObject::connect(shortcut, &QShortcut::activated, control, act);
}

// Qt's scroll bars take the left and right keys the other way round, so that Right would move a
// horizontal bar's thumb to the left; this filter moves it the way the key points.
class LeftAndRightFollowTheThumb : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    static_cast<QScrollBar*>(watched)->triggerAction(key == Qt::Key_Right
                                                         ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
};

}  // namespace

void Form1Stereo::wire_keyboard() {
  // The multi-line boxes take no tab character: Tab moves on, as in every other box.
  for (QPlainTextEdit* box : {Map径, h, k, l}) box->setTabChangesFocus(true);

  // Scroll bars take no focus by default; with it, the arrow keys step a spinner as its arrow
  // buttons do (Up is the upper arrow) and move a settings bar by its line step.
  for (QScrollBar* bar : std::initializer_list<QScrollBar*>{
           VScroll6, VScroll4, VScroll8, VScroll10, VScroll7, VScroll5, VScroll9, VScroll11,
           VScroll1, VScroll2, VScroll3, Limit_r_HScroll1, pr_cnt_xHScroll1, pr_cnt_yVScroll12}) {
    bar->setFocusPolicy(Qt::StrongFocus);
  }
  auto* left_and_right = new LeftAndRightFollowTheThumb(this);
  for (QScrollBar* bar : {Limit_r_HScroll1, pr_cnt_xHScroll1})
    bar->installEventFilter(left_and_right);

  // Left to right along the style row, then the button row, the diameter, the settings with the
  // frame's controls behind the button that shows them, and the exit. Hidden controls are passed
  // over.
  const std::vector<QWidget*> tab_order{
      VScroll6,     VScroll4,         VScroll8,         VScroll10,        VScroll7,
      VScroll5,     VScroll9,         VScroll11,        ウルフネット,     ウルフネット印刷,
      Map径,        印刷設定,         Limit_r_HScroll1, pr_cnt_xHScroll1, pr_cnt_yVScroll12,
      プリンターOK, 印刷の校正ボタン, Command1};
  for (std::size_t i = 1; i < tab_order.size(); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);

  // A ring around the focused control: the style marks focus faintly on buttons and not at all on
  // scroll bars.
  auto* ring = new QFocusFrame(this);
  QPalette highlight = ring->palette();
  highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
  ring->setPalette(highlight);
  connect(qApp, &QApplication::focusChanged, ring, [this, ring](QWidget*, QWidget* now) {
    ring->setWidget(now && isAncestorOf(now) ? now : nullptr);
  });

  add_shortcut(ウルフネット印刷, QKeySequence(Qt::CTRL | Qt::Key_P),
               [this] { ウルフネット印刷->click(); });
  add_shortcut(Command1, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Command1->click(); });
  // Shift+F10 opens the focused control's context menu, as the Menu key does.
  auto* context_menu = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
  connect(context_menu, &QShortcut::activated, this, [this] {
    QWidget* focused = focusWidget();
    if (!focused) return;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, focused->rect().center(),
                            focused->mapToGlobal(focused->rect().center()));
    QCoreApplication::sendEvent(focused, &event);
  });
  // Escape closes the settings frame unsaved: the values moved stay in the state, as any scroll
  // bar change does, and only OK writes the file.
  add_shortcut(プリンター設定, QKeySequence(Qt::Key_Escape), [this] { プリンター設定->hide(); });
}

}  // namespace wulff
