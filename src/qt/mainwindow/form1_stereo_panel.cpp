// The stereogram panel: the engine's controls moved beside the window with the crystal, what the
// picture shows, the figure's export, and the poles picked on the picture with the angle between
// them.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolTip>

#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/crystal/crystal_table.h"
#include "core/crystal/hexagonal_axes.h"
#include "core/crystal/metric.h"
#include "core/crystal/pole_text.h"
#include "core/crystal/state_cell.h"
#include "core/mainwindow/pointing.h"
#include "core/mainwindow/recalculation.h"
#include "core/stereogram/coordinate_mapping.h"
#include "qt/export/page_export.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/stereogram/pick_readout.h"
#include "qt/stereogram/picture_figure_view.h"
#include "qt/stereogram/stereogram_panel.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/spinner.h"

namespace wulff {
namespace {

// How near the pointer must come to a pole's marker for the tooltip to name it: 10 pixels.
constexpr double kHoverReachTwips = 150;

QString decimal_count(int count) { return QString::number(count); }

QString decimal(double value) { return QString::fromStdString(plain_decimal_text(value)); }

}  // namespace

StereogramPanel* Form1Stereo::stereogram_panel() const { return stereogram_panel_; }

void Form1Stereo::open_stereogram_panel() {
  if (stereogram_panel_ == nullptr) build_stereogram_panel();
  state_->picture_view = picture_figure_.get();
  PictureStereo->setMouseTracking(true);
  if (!stereogram_panel_->isVisible()) stereogram_panel_->place_beside(*this);
  stereogram_panel_->show();
  stereogram_panel_->raise();
  stereogram_panel_->activateWindow();
  if (state_->fincalc == 1 || has_projection_direction(*state_)) 計算_Click();
}

// The engine's controls keep their behaviour and wiring; they only change container, and the
// option buttons take the captions their labels gave them in the window.
void Form1Stereo::build_stereogram_panel() {
  picture_figure_ = std::make_unique<PictureFigureView>();
  picture_figure_->drawn = [this] { stereogram_drawn(); };
  StereogramPanel* panel = stereogram_panel_ = new StereogramPanel(this);
  panel->show_cell(cell_of(*state_));
  panel->clear_pick = [this] { return clear_pick(); };

  const auto keep_size = [](QWidget* widget) {
    widget->setMinimumSize(widget->size());
    widget->show();
    return widget;
  };
  投影方位h->setText(QStringLiteral("&h"));
  投影方位k->setText(QStringLiteral("&k"));
  投影方位l->setText(QStringLiteral("ｌ(&L)"));
  投影方位h->setBuddy(h);
  投影方位k->setBuddy(k);
  投影方位l->setBuddy(l);
  QGridLayout* row = panel->direction_row;
  int column = 0;
  for (const auto& [label, box, spinner] :
       {std::tuple{投影方位h, h, VScroll1}, std::tuple{投影方位k, k, VScroll2},
        std::tuple{投影方位l, l, VScroll3}}) {
    row->addWidget(keep_size(label), 0, column++);
    box->setFixedSize(box->size());
    row->addWidget(keep_size(box), 0, column++);
    spinner->setFixedSize(spinner->size());
    row->addWidget(keep_size(spinner), 0, column++);
  }
  QGridLayout* turn = panel->turning;
  上回転->setText(QStringLiteral("↑(&8)"));
  下回転->setText(QStringLiteral("↓(&2)"));
  左回転->setText(QStringLiteral("←(&4)"));
  右回転->setText(QStringLiteral("→(&6)"));
  Command2->setText(QStringLiteral("▲(&U)"));
  turn->addWidget(keep_size(上回転), 0, 1);
  turn->addWidget(keep_size(左回転), 1, 0);
  turn->addWidget(keep_size(Command2), 1, 1);
  turn->addWidget(keep_size(右回転), 1, 2);
  turn->addWidget(keep_size(下回転), 2, 1);
  方位指定Option->setText(QStringLiteral("方位指定(&Y)"));
  自由回転Option->setText(QStringLiteral("自由回転(&F)"));
  方位指定->hide();
  自由回転->hide();
  auto* modes = new QVBoxLayout;
  回転指定Frame->setMinimumSize(0, 0);
  回転指定Frame->setLayout(modes);
  modes->addWidget(方位指定Option);
  modes->addWidget(自由回転Option);
  turn->addWidget(回転指定Frame, 0, 4, 3, 1);
  回転指定Frame->show();
  方位指定Option->show();
  自由回転Option->show();
  turn->setColumnStretch(3, 1);

  計算->setText(QStringLiteral("計算(&R)"));
  印刷->setText(QStringLiteral("印刷(&P)"));
  panel->commands->insertWidget(0, keep_size(計算));
  panel->commands->insertWidget(1, keep_size(印刷));
  // Enter belongs to the box it is typed in (an index, a cell field, a pole), never to a button
  // the dialog would press by default: 印刷 or the export's menu.
  for (QPushButton* button : panel->findChildren<QPushButton*>()) button->setAutoDefault(false);
  wire_stereogram_panel();
}

void Form1Stereo::wire_stereogram_panel() {
  StereogramPanel* panel = stereogram_panel_;
  connect(panel, &QDialog::finished, this, [this] {
    state_->picture_view = nullptr;
    PictureStereo->setMouseTracking(false);
  });
  connect(panel->crystal_list, &QComboBox::currentIndexChanged, this,
          [this](int index) { choose_crystal(index); });
  for (QLineEdit* field : panel->cell_fields) {
    connect(field, &QLineEdit::editingFinished, this, [this] {
      if (stereogram_panel_->crystal_list->currentIndex() ==
          stereogram_panel_->typed_cell_entry()) {
        take_typed_cell();
      }
    });
  }
  connect(panel->index_range, &QSpinBox::valueChanged, this, [this](int range) {
    state_->skr = range;
    redraw_stereogram_if_calculated();
  });
  connect(panel->label_index, &QSpinBox::valueChanged, this, [this](int index) {
    picture_figure_->options.label_index = index;
    redraw_stereogram_if_calculated();
  });
  for (const auto& [box, option] :
       {std::pair{panel->directions, &StereogramFigureOptions::directions},
        std::pair{panel->zones, &StereogramFigureOptions::zones},
        std::pair{panel->net, &StereogramFigureOptions::net}}) {
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
      picture_figure_->options.*option = on;
      redraw_stereogram_if_calculated();
    });
  }
  connect(panel->three_index, &QCheckBox::toggled, this, [this](bool three) {
    picture_figure_->options.four_index = !three;
    redraw_stereogram_if_calculated();
  });
  connect(panel->to_centre, &QPushButton::clicked, this, &Form1Stereo::bring_pick_to_centre);
  connect(panel->pole_entry, &QLineEdit::returnPressed, this, &Form1Stereo::pick_typed_pole);
  for (const auto& [caption, format] : {std::pair{QStringLiteral("PDF…"), ExportFormat::pdf},
                                        std::pair{QStringLiteral("SVG…"), ExportFormat::svg},
                                        std::pair{QStringLiteral("PNG…"), ExportFormat::png}}) {
    panel->export_menu->addAction(caption, this, [this, format] {
      export_page(stereogram_figure_request(*state_, picture_figure_->options), format);
    });
  }
  connect(PictureStereo, &PictureBox::mouseMoved, this, &Form1Stereo::name_pole_under_pointer);
}

void Form1Stereo::choose_crystal(int index) {
  const auto crystals = crystal_table();
  if (index < 0 || index >= static_cast<int>(crystals.size())) {
    picture_figure_->options.crystal_name.clear();
    stereogram_panel_->show_cell(cell_of(*state_));
    return;
  }
  const TeachingCrystal& crystal = crystals[index];
  picture_figure_->options.crystal_name = crystal.name_ja;
  stereogram_panel_->show_cell(crystal.cell);
  stereogram_panel_->show_problem({});
  set_cell(*state_, crystal.cell);
  forget_picks();
  redraw_stereogram_if_calculated();
}

// A refused cell leaves the state and the picture as they were.
void Form1Stereo::take_typed_cell() {
  const std::optional<Cell> cell = stereogram_panel_->typed_cell();
  if (!cell) return;
  stereogram_panel_->show_problem({});
  if (*cell == cell_of(*state_)) return;
  set_cell(*state_, *cell);
  forget_picks();
  redraw_stereogram_if_calculated();
}

void Form1Stereo::redraw_stereogram_if_calculated() {
  if (state_->fincalc == 1 && state_->picture_view != nullptr) {
    state_->fMouseDown = 0;
    calc_and_draw(*state_);
    show_pick();
  }
}

LabelIndices Form1Stereo::panel_label_indices() const {
  return label_indices(*state_, picture_figure_->options);
}

// The figure can be exported once there is one, and the picture's description follows it.
void Form1Stereo::stereogram_drawn() {
  stereogram_panel_->export_button->setEnabled(true);
  describe_stereogram();
}

void Form1Stereo::pick_on_picture(double x_twips, double y_twips) {
  const bool direction_mode = 方位指定Option->isChecked();
  std::optional<PicturePick> pick;
  if (direction_mode) {
    // Any click inside the primitive picks, as the engine's pointing does.
    pick = nearest_marked_pole(*state_, picture_figure_->options.directions, x_twips, y_twips,
                               座標変換r(*state_, 100));
    if (!pick || !point_at_pole(*state_, *pick)) return;
  } else {
    pick = picked_point(*state_, x_twips, y_twips);
    if (!pick) return;
    picture_mouse_down(*state_, PointingMode::k自由回転, x_twips, y_twips);
    if (state_->fMouseDown != 1) return;
  }
  take_pick(*pick);
}

void Form1Stereo::take_pick(const PicturePick& pick) {
  if (pick_) previous_pick_ = pick_;
  pick_ = pick;
  show_pick();
}

// A pole the view leaves out is told in red; nothing is picked.
void Form1Stereo::pick_typed_pole() {
  if (state_->fincalc != 1) return;
  const QString text = stereogram_panel_->pole_entry->text();
  const std::optional<Pole> pole =
      read_pole(text.toStdString(), on_hexagonal_axes(cell_of(*state_)));
  if (!pole) {
    stereogram_panel_->show_problem(
        QStringLiteral("「%1」を (h k l) や [u v w] の指数として読めません。").arg(text));
    return;
  }
  const std::optional<PicturePick> pick = pole_in_view(*state_, *pole);
  if (!pick) {
    stereogram_panel_->show_problem(
        QStringLiteral("%1 はこの図にありません（下半球か、指数範囲の外）。")
            .arg(pole_readout(*pole, panel_label_indices()).plain));
    return;
  }
  if (!point_at_pole(*state_, *pick)) return;
  stereogram_panel_->show_problem({});
  take_pick(*pick);
}

void Form1Stereo::show_pick() {
  if (!stereogram_panel_) return;
  stereogram_panel_->to_centre->setEnabled(pick_ && pick_->pole);
  if (!pick_) {
    stereogram_panel_->show_readout({}, {});
    describe_stereogram();
    return;
  }
  const PickReadout readout = pick_readout(*pick_, previous_pick_, panel_label_indices());
  stereogram_panel_->show_readout(readout.rich, readout.spoken);
  QAccessibleEvent changed(stereogram_panel_->readout, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  show_status(readout.plain);
  describe_stereogram();
}

bool Form1Stereo::clear_pick() {
  if (!pick_ && !previous_pick_) return false;
  forget_picks();
  if (state_->fMouseDown == 1 && state_->fincalc == 1) {
    state_->fMouseDown = 0;
    calc_and_draw(*state_);
  }
  show_pick();
  return true;
}

void Form1Stereo::forget_picks() {
  pick_.reset();
  previous_pick_.reset();
}

// A plane pole comes to the centre as the direction (h k l) the boxes take; a direction [u v w]
// as the plane normal along it, G [u v w], in the reciprocal axes the boxes count in.
void Form1Stereo::bring_pick_to_centre() {
  if (!pick_ || !pick_->pole) return;
  const Pole& pole = *pick_->pole;
  std::array<double, 3> indices{static_cast<double>(pole.h), static_cast<double>(pole.k),
                                static_cast<double>(pole.l)};
  if (pole.kind == PoleKind::kDirection) {
    const Metric g = direct_metric(cell_of(*state_));
    const std::array<double, 3> uvw = indices;
    for (int i = 0; i < 3; ++i) {
      indices[i] = g[i][0] * uvw[0] + g[i][1] * uvw[1] + g[i][2] * uvw[2];
    }
  }
  state_->ht = indices[0];
  state_->kt = indices[1];
  state_->lt = indices[2];
  state_->fMouseDown = 0;
  計算_Click();
  pick_->x = pick_->y = 0;
  pick_->view = picture_view_of(*state_);
  show_pick();
}

void Form1Stereo::name_pole_under_pointer(double x_twips, double y_twips) {
  if (state_->picture_view == nullptr) return;
  const std::optional<PicturePick> pole = nearest_marked_pole(
      *state_, picture_figure_->options.directions, x_twips, y_twips, kHoverReachTwips);
  if (!pole) {
    QToolTip::hideText();
    return;
  }
  const QString text = pole_readout(*pole->pole, panel_label_indices()).plain;
  QToolTip::showText(QCursor::pos(), text, PictureStereo);
  ステータスバー->showMessage(text);
}

// The picture's description while it shows the crystal's stereogram.
void Form1Stereo::describe_stereogram() {
  if (state_->picture_view == nullptr || state_->fincalc != 1) return;
  const StereogramFigureOptions& options = picture_figure_->options;
  const QString crystal = options.crystal_name.empty()
                              ? QStringLiteral("単位胞")
                              : QString::fromStdString(options.crystal_name);
  const int poles = state_->pl_n + (options.directions ? state_->dr_n : 0);
  QString text = QStringLiteral("ステレオ投影図：%1、投影方位 %2 %3 %4、極 %5 個")
                     .arg(crystal, decimal(state_->ht), decimal(state_->kt), decimal(state_->lt),
                          decimal_count(poles));
  if (pick_) {
    text += QStringLiteral("、選んだ ") +
            pick_readout(*pick_, previous_pick_, panel_label_indices()).spoken;
  }
  PictureStereo->setAccessibleDescription(text);
}

void Form1Stereo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && state_->picture_view != nullptr && clear_pick()) return;
  QWidget::keyPressEvent(event);
}

}  // namespace wulff
