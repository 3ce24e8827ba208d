#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <functional>

#include "qt/mainwindow/form1_stereo_fixture.h"

namespace wulff {
namespace {

// What an X11 desktop with nothing copied yet hands out: mime data with no format at all.
void empty_clipboard() {
  for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    QGuiApplication::clipboard()->setMimeData(new QMimeData, mode);
  }
}

void drop(QPlainTextEdit* box, const QMimeData& data) {
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box->viewport(), &enter);
  QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box->viewport(), &dropped);
}

struct PasteWay {
  const char* name;
  std::function<void(QPlainTextEdit*)> act;
};

const PasteWay kWaysWithoutText[] = {
    {"Ctrl+V", [](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert",
     [](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"middle click",
     [](QPlainTextEdit* box) { QTest::mouseClick(box->viewport(), Qt::MiddleButton); }},
    {"picture dropped",
     [](QPlainTextEdit* box) {
       QMimeData picture;
       picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
       drop(box, picture);
     }},
    {"nothing dropped", [](QPlainTextEdit* box) { drop(box, QMimeData()); }},
};

TEST_F(Form1StereoTest, PasteOrDropWithoutTextLeavesEveryTextBoxAsItWas) {
  show_main_window();
  empty_clipboard();
  for (QPlainTextEdit* box : {form.Map径, form.h, form.k, form.l}) {
    box->setPlainText(QStringLiteral("7"));
    box->moveCursor(QTextCursor::End);
    for (const PasteWay& way : kWaysWithoutText) {
      SCOPED_TRACE(way.name);
      way.act(box);
      QCoreApplication::processEvents();
      EXPECT_EQ(box->toPlainText(), "7");
    }
  }
  EXPECT_EQ(state().MapD, 20);
}

struct TextPaste {
  const char* pasted;
  const char* shown;
  double map_d;
};

// A paste is the keys that type it: a line break is an Enter, which commits the diameter.
TEST_F(Form1StereoTest, PastedTextIsTypedIntoTheDiameterBox) {
  show_main_window();
  const TextPaste cases[] = {
      {"12.5", "12.5", 20}, {"7.5\r\n", "7.5", 7.5}, {"25\n3", "203", 20},
      {"4\r5\a", "45", 4},  {"😀", "😀", 20},
  };
  for (const TextPaste& c : cases) {
    SCOPED_TRACE(c.pasted);
    form.Map径->clear();
    state().MapD = 20;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(form.Map径, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Map径->toPlainText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(state().MapD, c.map_d);
  }
}

TEST_F(Form1StereoTest, DroppedTextIsTypedWhereItFalls) {
  QMimeData text;
  text.setText(QStringLiteral("3"));
  drop(form.k, text);
  EXPECT_EQ(form.k->toPlainText(), "3");
}

}  // namespace
}  // namespace wulff
