/*
 * Exercises the display side of the main window through its widgets: read-only value boxes, the
 * names the colour and line-type spinners bring into their boxes, hints on visible controls, and
 * the layout under resizing. The free helpers gather the widgets or values a test loops over. Each
 * test drives the fixture's form, usually after show_main_window, and reads the results back
 * through state(). The pixel helpers compare a grab of a box's inside with the same text drawn
 * whole on an offscreen image. A name that is clipped or scrolled then shows as a shifted or
 * narrower run of dark columns.
 */
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <array>

#include "core/wulffnet/palette.h"
#include "form1_stereo_fixture.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

// The boxes that only show a value.
std::vector<QLineEdit*> display_boxes(const Form1Stereo& f) {
  // Eleven boxes. In the test, the tooltip of each box labels its failures through SCOPED_TRACE.
  return {f.太線間隔,   f.細線間隔,   f.太線色,       f.細線色,        f.太線太さ,     f.細線太さ,
          f.太線タイプ, f.細線タイプ, f.Limit_rText1, f.pr_cnt_xText1, f.pr_cnt_yText1};
}

// Each setting is converted to double so that integer and real settings fit one std::array. Its
// element-wise operator== then compares the whole snapshot in one step.
std::array<double, 11> shown_settings(const StereoState& s) {
  return {double(s.ThickInterval),
          double(s.ThinInterval),
          double(s.ThickColor),
          double(s.ThinColor),
          double(s.ThickWidth),
          double(s.ThinWidth),
          double(s.ThickStyle),
          double(s.ThinStyle),
          s.Limit_r,
          s.pr_cnt_x,
          s.pr_cnt_y};
}

// Sends a drag-enter and then a drop, both at the box's centre and carrying the text. This is the
// order a real drag delivers them. The QMimeData lives on the stack, which is enough because
// sendEvent delivers synchronously.
void drop_text(QWidget* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF middle = QRectF(box->rect()).center();
  QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(box, &drop);
}

// Every route of editing (keys, Ctrl+V and a drop) must leave both the box's text and the stored
// settings as they were. The 印刷設定 click comes before the snapshot, so the comparison starts from
// whatever that click leaves.
TEST_F(Form1StereoTest, TypingPastingOrDroppingIntoADisplayBoxChangesNothing) {
  show_main_window();
  form.印刷設定->click();
  const auto settings = shown_settings(state());
  for (QLineEdit* box : display_boxes(form)) {
    SCOPED_TRACE(box->toolTip().toStdString());
    const QString shown = box->text();
    EXPECT_TRUE(box->isReadOnly());
    box->setFocus();
    // Typing, deleting and Enter would change or commit a writable box; a read-only QLineEdit must
    // ignore all three.
    QTest::keyClicks(box, "30");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    // Pasting the ways a user does: the key and a drop.
    QApplication::clipboard()->setText("6000");
    // Ctrl+V reads the clipboard set just above, and the drop carries the same text. Either route
    // would leave 6000 in a writable box.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    drop_text(box, "6000");
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(shown_settings(state()), settings);
    // What is shown can still be copied.
    box->selectAll();
    box->copy();
    // copy() still works on a read-only box, so the clipboard must now hold the shown text instead
    // of 6000.
    EXPECT_EQ(QApplication::clipboard()->text(), shown);
  }
}

// The columns of a picture that hold dark ink, first and last; (-1, -1) when none does.
std::pair<int, int> ink_columns(const QImage& picture) {
  int first = -1, last = -1;
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      // A gray level below 110 counts as ink. This skips the white background and the light
      // antialiased edges: a pixel of gray 200 is not ink, while one of gray 40 is.
      if (qGray(picture.pixel(x, y)) >= 110) continue;
      if (first < 0) first = x;
      last = x;
      // One dark pixel is enough to mark a column, so the rest of that column is not scanned.
      break;
    }
  }
  return {first, last};
}

// The span is inclusive: columns 3 to 12 give 10. With no ink, (-1, -1) gives 1.
int ink_width(const std::pair<int, int>& columns) { return columns.second - columns.first + 1; }

// How wide the text is in the box's font when nothing cuts it.
int whole_text_width(const QLineEdit* box) {
  // The 800 by 60 canvas and the baseline at (100, 40) leave room on the left and above. The
  // measured width is then the text's own and is not cut by the canvas edge.
  QImage picture(800, 60, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(box->font());
  painter.setPen(Qt::black);
  painter.drawText(100, 40, box->text());
  // Ending the painter finishes the drawing before the image's pixels are read.
  painter.end();
  return ink_width(ink_columns(picture));
}

// Each name, as a spinner brings it into its box, shows whole from its first character.
TEST_F(Form1StereoTest, EveryPaletteAndLineTypeNameShowsWholeInItsBox) {
  // For each of the four name boxes, each name in turn must be the box's text. Its ink must also
  // start within 3 pixels of the inner edge and be within 1 pixel of the width the whole text
  // takes.
  show_main_window();
  struct NameBox {
    QScrollBar* spinner;
    QAbstractSlider::SliderAction arrow;
    QLineEdit* box;
    std::vector<std::string_view> names;  // in the order the arrow brings them
  };
  std::vector<std::string_view> colours;
  for (const PaletteColor& colour : kPalette) colours.push_back(colour.name);
  const std::vector<std::string_view> line_types(kLineTypeNames.begin(), kLineTypeNames.end());
  // The thin colour starts at 10: its lower arrow runs down through the palette first.
  std::vector<std::string_view> thin_colours(colours.begin(), colours.begin() + 11);
  // Reversing puts entry 10 first and entry 0 last, the order in which the lower arrow brings
  // them.
  std::reverse(thin_colours.begin(), thin_colours.end());
  // On a vertical QScrollBar, SingleStepSub is the upper arrow and SingleStepAdd the lower one.
  constexpr auto up = QAbstractSlider::SliderSingleStepSub;
  constexpr auto down = QAbstractSlider::SliderSingleStepAdd;
  const NameBox boxes[] = {{form.VScroll6, up, form.太線色, colours},
                           {form.VScroll7, down, form.細線色, thin_colours},
                           {form.VScroll10, up, form.太線タイプ, line_types},
                           {form.VScroll11, up, form.細線タイプ, line_types}};
  for (const NameBox& c : boxes) {
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      // The first name is the one already shown after show_main_window, so it is checked before
      // any step.
      if (i > 0) c.spinner->triggerAction(c.arrow);
      const QString name = QString::fromUtf8(c.names[i].data(), c.names[i].size());
      SCOPED_TRACE(name.toStdString());
      ASSERT_EQ(c.box->text(), name);
      // The box without its frame: the ink of the text alone.
      const QImage inside = c.box->grab(c.box->rect().adjusted(2, 2, -2, -2)).toImage();
      const auto columns = ink_columns(inside);
      // The start check catches text placed away from the left edge. The width check, with 1 pixel
      // allowed for rounding, catches a name cut off at either end.
      EXPECT_LE(columns.first, 3) << "starts at the first character";
      EXPECT_NEAR(ink_width(columns), whole_text_width(c.box), 1) << "nothing cut";
    }
  }
}

// Every control a user can see, by name.
std::vector<QWidget*> named_controls(const Form1Stereo& f) {
  // Forty-seven widgets. The hint test counts the visible ones among them. The layout test
  // compares their geometries position by position in this order.
  return {f.OpeningFrame1,
          f.Image1,
          f.印刷設定,
          f.ウルフネット設定,
          f.ウルフネット制御,
          f.ウルフOK,
          f.細線タイプ,
          f.VScroll11,
          f.太線タイプ,
          f.VScroll10,
          f.細線太さ,
          f.VScroll9,
          f.太線太さ,
          f.VScroll8,
          f.細線色,
          f.VScroll7,
          f.太線色,
          f.VScroll6,
          f.VScroll5,
          f.細線間隔,
          f.VScroll4,
          f.太線間隔,
          f.Label7,
          f.Label6,
          f.Label5,
          f.Label4,
          f.Label3,
          f.Label2,
          f.ウルフネット印刷,
          f.ウルフネット,
          f.回転指定Frame,
          f.Command1,
          f.Map径,
          f.PictureStereo,
          f.プリンター設定,
          f.pr_cnt_yText1,
          f.pr_cnt_xText1,
          f.Limit_rText1,
          f.pr_cnt_yVScroll12,
          f.pr_cnt_xHScroll1,
          f.Limit_r_HScroll1,
          f.プリンターOK,
          f.Label11,
          f.Label10,
          f.Label9,
          f.Label8,
          f.Label1};
}

// The ウルフネット and 印刷設定 clicks set the visibility the expected count of 42 is taken in. A control
// hidden at that point is skipped and needs no hint.
TEST_F(Form1StereoTest, EveryVisibleControlHasAHint) {
  show_main_window();
  form.ウルフネット->click();
  form.印刷設定->click();
  int visible = 0;
  for (const QWidget* control : named_controls(form)) {
    // isVisibleTo(&form) asks whether the control would show whenever the form does, so the check
    // does not depend on the form being on screen.
    if (!control->isVisibleTo(&form)) continue;
    ++visible;
    // The class name and position identify a failing control, since it has no tooltip to be named
    // by.
    EXPECT_FALSE(control->toolTip().isEmpty())
        << control->metaObject()->className() << " at " << control->x() << "," << control->y();
  }
  // Of the 47 listed controls, 42 are expected visible after the two clicks. A control that is
  // hidden without notice changes this count.
  EXPECT_EQ(visible, 42);
}

TEST_F(Form1StereoTest, SettingsHintsGiveTheCurrentValueInMillimetres) {
  form.印刷設定->click();
  form.pr_cnt_xHScroll1->setValue(1440);
  form.Limit_r_HScroll1->setValue(2880);
  // After this one lower-arrow step, the hints below expect Y to read 7001.
  form.pr_cnt_yVScroll12->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           form.pr_cnt_xHScroll1, form.pr_cnt_xText1, form.Label10}) {
    EXPECT_TRUE(control->toolTip().contains("1440 twips（25.4 mm）"))
        << control->toolTip().toStdString();
  }
  EXPECT_TRUE(form.Limit_r_HScroll1->toolTip().contains("2880 twips（50.8 mm）"));
  EXPECT_TRUE(form.pr_cnt_yText1->toolTip().contains("7001 twips（123.5 mm）"));
  // Label9's hint carries X and Y together.
  EXPECT_TRUE(form.Label9->toolTip().contains("X 1440 twips（25.4 mm）、Y 7001 twips"));
}

// After shrinking to 50 by 50, three buttons and the ウルフネット制御 panel must still lie inside the
// form. After maximising and then resizing, every named control must sit exactly where it was, so
// the layout is fixed rather than stretched.
TEST_F(Form1StereoTest, MainWindowKeepsItsButtonsWhenShrunkAndItsLayoutWhenMaximised) {
  show_main_window();
  std::vector<QRect> places;
  // Geometries are recorded at the shown size, in named_controls order.
  for (const QWidget* control : named_controls(form)) places.push_back(control->geometry());

  form.resize(50, 50);
  for (const QWidget* button : {form.印刷設定, form.Command1, form.ウルフネット}) {
    EXPECT_TRUE(form.rect().contains(button->geometry())) << button->toolTip().toStdString();
  }
  EXPECT_TRUE(form.rect().contains(form.ウルフネット制御->geometry()));

  form.showMaximized();
  // Processing events lets the maximise take effect before the explicit resize.
  QCoreApplication::processEvents();
  form.resize(1600, 1200);
  std::vector<QRect> after;
  for (const QWidget* control : named_controls(form)) after.push_back(control->geometry());
  // Vector equality compares the controls one by one, in list order.
  EXPECT_EQ(after, places);
}

}  // namespace
}  // namespace wulff
