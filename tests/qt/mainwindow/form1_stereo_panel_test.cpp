#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/crystal/crystal_table.h"
#include "core/stereogram/coordinate_mapping.h"
#include "form1_stereo_fixture.h"
#include "qt/stereogram/stereogram_panel.h"
#include "qt/widgets/picture_box.h"

namespace wulff {
namespace {

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Where the picture shows the plane pole (h k l), in twips; none when the tables lack it.
std::optional<QPointF> plane_pole_on_picture(const StereoState& s, int h, int k, int l) {
  for (int i = 0; i < s.pl_n; ++i) {
    if (s.pl_h[i] == h && s.pl_k[i] == k && s.pl_l[i] == l) {
      return QPointF(座標変換x(s, s.pl_prj_z[i]), 座標変換y(s, s.pl_prj_y[i]));
    }
  }
  return std::nullopt;
}

class Form1StereoPanelTest : public Form1StereoTest {
 protected:
  Form1StereoPanelTest() {
    show_main_window();
    form.ステレオ投影図->trigger();
    panel = form.stereogram_panel();
  }

  void choose(std::string_view key) {
    const auto crystals = crystal_table();
    for (size_t i = 0; i < crystals.size(); ++i) {
      if (crystals[i].key == key) panel->crystal_list->setCurrentIndex(static_cast<int>(i));
    }
  }

  void direct(const char* h, const char* k, const char* l) {
    for (const auto& [box, text] : {std::pair{form.h, h}, {form.k, k}, {form.l, l}}) {
      box->clear();
      QTest::keyClicks(box, text);
      QTest::keyClick(box, Qt::Key_Return);
    }
    form.計算->click();
  }

  // Clicks the plane pole (h k l) where the picture shows it.
  void click_pole(int h, int k, int l) {
    const std::optional<QPointF> at = plane_pole_on_picture(state(), h, k, l);
    ASSERT_TRUE(at) << h << k << l;
    emit form.PictureStereo->mouseDown(at->x(), at->y());
  }

  StereogramPanel* panel = nullptr;
};

TEST_F(Form1StereoPanelTest, OpensFromTheLastButOneMenuEntryWithTheEngineControlsInIt) {
  const QList<QAction*> menu = form.ウルフネット印刷->actions();
  ASSERT_GE(menu.size(), 2);
  EXPECT_EQ(menu[menu.size() - 2], form.ステレオ投影図);
  EXPECT_EQ(form.ステレオ投影図->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  for (QWidget* control :
       std::initializer_list<QWidget*>{form.h, form.k, form.l, form.VScroll1, form.計算, form.印刷,
                                       form.Command2, form.右回転, form.方位指定Option}) {
    EXPECT_TRUE(panel->isAncestorOf(control)) << control->accessibleName().toStdString();
    EXPECT_TRUE(control->isVisibleTo(panel)) << control->accessibleName().toStdString();
  }
  EXPECT_EQ(state().fincalc, 1) << "the default direction 1 0 0 is drawn at once";
}

// (10-10)^(01-10) = 60° for any c/a. (0001)^(10-11): cos φ = l / √((4/3)(c/a)²(h² + hk + k²) + l²)
// (International Tables for Crystallography, Vol. B, the hexagonal interplanar angle); with
// α-quartz's a = 4.916 Å, c = 5.4054 Å φ = 51.7755°.
TEST_F(Form1StereoPanelTest, PicksTwoPolesAndReadsTheAngleBetweenThem) {
  choose("quartz");
  direct("0", "0", "1");
  click_pole(1, 0, 0);  // (10-10) in four indices
  click_pole(0, 1, 0);  // (01-10)
  EXPECT_TRUE(panel->readout->text().contains(QStringLiteral("60.00°")))
      << panel->readout->text().toStdString();
  click_pole(0, 0, 1);
  click_pole(1, 0, 1);
  EXPECT_TRUE(panel->readout->text().contains(QStringLiteral("51.78°")))
      << panel->readout->text().toStdString();
  EXPECT_TRUE(panel->readout->accessibleName().contains(QStringLiteral("面 1 0 1バー 1")))
      << panel->readout->accessibleName().toStdString();

  // Escape clears the pick, and a second Escape closes the panel.
  QTest::keyClick(panel, Qt::Key_Escape);
  EXPECT_TRUE(panel->readout->text().isEmpty());
  EXPECT_TRUE(panel->isVisible());
  QTest::keyClick(panel, Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(state().picture_view, nullptr);
}

TEST_F(Form1StereoPanelTest, PicksAPoleTypedByItsIndices) {
  choose("quartz");
  direct("0", "0", "1");
  for (const char* text : {"（０００１）", "10-11"}) {
    panel->pole_entry->setText(QString::fromUtf8(text));
    QTest::keyClick(panel->pole_entry, Qt::Key_Return);
  }
  EXPECT_TRUE(panel->readout->text().contains(QStringLiteral("51.78°")))
      << panel->readout->text().toStdString();
  for (const char* text : {"(1 2 3 4)", "(0 0 0 -1)"}) {
    panel->pole_entry->setText(QString::fromUtf8(text));
    QTest::keyClick(panel->pole_entry, Qt::Key_Return);
    EXPECT_FALSE(panel->problem->text().isEmpty()) << text;
    EXPECT_TRUE(panel->readout->text().contains(QStringLiteral("51.78°"))) << "nothing picked";
  }
}

TEST_F(Form1StereoPanelTest, TurningThreeTimesEachWayPutsThePolesBack) {
  choose("quartz");
  direct("0", "0", "1");
  const std::optional<QPointF> before = plane_pole_on_picture(state(), 1, 0, 1);
  for (int i = 0; i < 3; ++i) form.右回転->click();
  EXPECT_NE(plane_pole_on_picture(state(), 1, 0, 1), before);
  for (int i = 0; i < 3; ++i) form.左回転->click();
  const std::optional<QPointF> after = plane_pole_on_picture(state(), 1, 0, 1);
  ASSERT_TRUE(before && after);
  EXPECT_LT(QLineF(*before, *after).length(), 0.5 * kTwipsPerPixel);
}

TEST_F(Form1StereoPanelTest, ToCentreBringsThePickedPoleToTheCentre) {
  choose("nacl");
  direct("0", "0", "1");
  click_pole(1, 1, 1);
  panel->to_centre->click();
  const std::optional<QPointF> centre = plane_pole_on_picture(state(), 1, 1, 1);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x(), kScreenCentreX, 1e-6);
  EXPECT_NEAR(centre->y(), kScreenCentreY, 1e-6);
  // (111) at the centre: (001) lies 54.7356° from it, cos φ = 1/√3 for a cube.
  click_pole(0, 0, 1);
  EXPECT_TRUE(panel->readout->text().contains(
      QStringLiteral("中心から %1°").arg(degrees(std::acos(1 / std::sqrt(3.0))), 0, 'f', 2)))
      << panel->readout->text().toStdString();
}

// Refused input leaves the state, the tables and the picture as they were.
TEST_F(Form1StereoPanelTest, RefusesAnImpossibleCellAndAZeroDirectionInRed) {
  panel->crystal_list->setCurrentIndex(panel->typed_cell_entry());
  const QImage picture = form.PictureStereo->surface().image().copy();
  const int poles = state().pl_n;
  struct Case {
    int field;
    const char* text;
    const char* named;
  };
  for (const Case& c :
       {Case{3, "２００", "α = 200°"}, Case{1, "0", "b = 0"}, Case{5, "190", "γ = 190°"}}) {
    QLineEdit* field = panel->cell_fields[static_cast<size_t>(c.field)];
    const QString kept = field->text();
    field->setText(QString::fromUtf8(c.text));
    emit field->editingFinished();
    EXPECT_TRUE(panel->problem->isVisibleTo(panel));
    EXPECT_TRUE(panel->problem->text().contains(QString::fromUtf8(c.named)))
        << panel->problem->text().toStdString();
    EXPECT_EQ(state().alphat, 90);
    EXPECT_EQ(state().bt, 1);
    field->setText(kept);
  }
  // α + β < γ with the others at 90° closes no cell.
  panel->cell_fields[5]->setText(QStringLiteral("170"));
  panel->cell_fields[3]->setText(QStringLiteral("40"));
  panel->cell_fields[4]->setText(QStringLiteral("40"));
  emit panel->cell_fields[4]->editingFinished();
  EXPECT_TRUE(panel->problem->text().contains(QStringLiteral("単位胞になりません")));
  EXPECT_EQ(state().gammat, 90);
  EXPECT_EQ(state().pl_n, poles);
  EXPECT_EQ(form.PictureStereo->surface().image(), picture);

  direct("0", "0", "0");
  EXPECT_TRUE(panel->problem->text().contains(QStringLiteral("0 0 0")));
  EXPECT_EQ(form.PictureStereo->surface().image(), picture);
}

// Enter ends what is typed in a box of the panel and presses no button, though the panel is a
// dialog: not the export's, whose menu would open over the box.
TEST_F(Form1StereoPanelTest, EnterInABoxPressesNoButton) {
  choose("quartz");
  direct("0", "0", "1");
  ASSERT_TRUE(panel->export_button->isEnabled());
  panel->crystal_list->setCurrentIndex(panel->typed_cell_entry());
  QStringList pressed;
  for (QPushButton* button : panel->findChildren<QPushButton*>()) {
    QObject::connect(button, &QPushButton::pressed, panel,
                     [&pressed, button] { pressed << button->text(); });
  }
  // An open menu waits for a choice: it closes as soon as it shows, and the press is told.
  QObject::connect(panel->export_menu, &QMenu::aboutToShow, panel->export_menu,
                   [menu = panel->export_menu] { QTimer::singleShot(0, menu, &QMenu::close); });
  std::vector<QWidget*> boxes(panel->cell_fields.begin(), panel->cell_fields.end());
  boxes.insert(boxes.end(), {panel->index_range, panel->label_index, panel->crystal_list});
  for (QWidget* box : boxes) {
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(pressed.isEmpty())
        << box->accessibleName().toStdString() << ": " << pressed.join(u' ').toStdString();
    pressed.clear();
  }
}

TEST_F(Form1StereoPanelTest, ClosingLeavesTheStereogramUntilTheNetIsShownAgain) {
  choose("nacl");
  direct("0", "0", "1");
  click_pole(1, 1, 1);
  const QImage stereogram = form.PictureStereo->surface().image().copy();
  panel->close();  // at once, though a pole is picked: only Escape clears first
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(state().picture_view, nullptr);
  EXPECT_EQ(form.PictureStereo->surface().image(), stereogram);
  form.ウルフネット->click();
  EXPECT_NE(form.PictureStereo->surface().image(), stereogram);
}

}  // namespace
}  // namespace wulff
