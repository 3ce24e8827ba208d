#include "qt/stereogram/stereogram_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/base/number_reader.h"
#include "core/base/number_text.h"
#include "core/crystal/cell_check.h"
#include "core/crystal/crystal_table.h"
#include "core/crystal/index_range.h"
#include "qt/dialogs/calibration_dialog.h"
#include "qt/stereogram/cell_refusal_japanese.h"

namespace wulff {
namespace {

// Wide enough for a constant such as 10.5100 or 116.000.
constexpr int kCellFieldCharacters = 8;
// A readout of two lines of labels and angles.
constexpr int kReadoutLines = 2;

QLabel* buddy_label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

QSpinBox* spin_box(int minimum, int maximum, int value, const QString& name) {
  auto* box = new QSpinBox;
  box->setRange(minimum, maximum);
  box->setValue(value);
  box->setAccessibleName(name);
  return box;
}

QCheckBox* check_box(const QString& caption, const QString& name) {
  auto* box = new QCheckBox(caption);
  box->setAccessibleName(name);
  return box;
}

QString field_text(double value) { return QString::fromStdString(plain_decimal_text(value)); }

}  // namespace

StereogramPanel::StereogramPanel(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("ステレオ投影図"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);

  auto* crystal = new QGroupBox(QStringLiteral("結晶"));
  auto* crystal_layout = new QGridLayout(crystal);
  crystal_list = new QComboBox;
  for (const TeachingCrystal& entry : crystal_table()) {
    crystal_list->addItem(QString::fromUtf8(entry.name_ja.data(), entry.name_ja.size()));
    crystal_list->setItemData(crystal_list->count() - 1,
                              QString::fromUtf8(entry.name_en.data(), entry.name_en.size()),
                              Qt::ToolTipRole);
  }
  crystal_list->addItem(QStringLiteral("格子定数を入力"));
  crystal_list->setCurrentIndex(typed_cell_entry());
  crystal_list->setAccessibleName(QStringLiteral("結晶"));
  crystal_layout->addWidget(buddy_label(QStringLiteral("結晶(&X)"), crystal_list), 0, 0);
  crystal_layout->addWidget(crystal_list, 0, 1, 1, 5);
  const std::array<QString, 6> captions{QStringLiteral("a(&A)"), QStringLiteral("b(&B)"),
                                        QStringLiteral("c(&C)"), QStringLiteral("α(&Q)"),
                                        QStringLiteral("β(&J)"), QStringLiteral("γ(&G)")};
  const std::array<QString, 6> names{
      QStringLiteral("格子定数 a"),   QStringLiteral("格子定数 b"),
      QStringLiteral("格子定数 c"),   QStringLiteral("軸角 α（度）"),
      QStringLiteral("軸角 β（度）"), QStringLiteral("軸角 γ（度）")};
  for (int i = 0; i < 6; ++i) {
    auto* field = cell_fields[i] = new QLineEdit;
    field->setAccessibleName(names[i]);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kCellFieldCharacters);
    crystal_layout->addWidget(buddy_label(captions[i], field), 1 + i / 3, 2 * (i % 3));
    crystal_layout->addWidget(field, 1 + i / 3, 2 * (i % 3) + 1);
  }
  layout->addWidget(crystal);

  auto* direction = new QGroupBox(QStringLiteral("投影方位"));
  direction_row = new QGridLayout(direction);
  layout->addWidget(direction);

  auto* turn = new QGroupBox(QStringLiteral("回転"));
  turning = new QGridLayout(turn);
  layout->addWidget(turn);

  auto* shown = new QGroupBox(QStringLiteral("表示"));
  auto* shown_layout = new QGridLayout(shown);
  const int largest = largest_index_range();
  index_range = spin_box(1, largest, 3, QStringLiteral("指数範囲"));
  index_range->setToolTip(
      QStringLiteral("極を求める指数の範囲。表に収まる最大は %1 です。").arg(largest));
  label_index = spin_box(0, largest, 1, QStringLiteral("ラベルを付ける指数の範囲"));
  label_index->setToolTip(QStringLiteral("指数がすべてこの範囲にある極にラベルを付けます。"));
  shown_layout->addWidget(buddy_label(QStringLiteral("指数範囲(&I)"), index_range), 0, 0);
  shown_layout->addWidget(index_range, 0, 1);
  shown_layout->addWidget(buddy_label(QStringLiteral("ラベル指数(&N)"), label_index), 0, 2);
  shown_layout->addWidget(label_index, 0, 3);
  directions = check_box(QStringLiteral("方向の極(&D)"), QStringLiteral("方向の極を表示"));
  zones = check_box(QStringLiteral("晶帯円(&Z)"), QStringLiteral("晶帯円を表示"));
  net = check_box(QStringLiteral("ウルフネット(&W)"), QStringLiteral("ウルフネットを下に表示"));
  three_index =
      check_box(QStringLiteral("3 指数で表示(&3)"), QStringLiteral("六方晶も 3 指数で表示"));
  shown_layout->addWidget(directions, 1, 0, 1, 2);
  shown_layout->addWidget(zones, 1, 2, 1, 2);
  shown_layout->addWidget(net, 2, 0, 1, 2);
  shown_layout->addWidget(three_index, 2, 2, 1, 2);
  layout->addWidget(shown);

  commands = new QHBoxLayout;
  to_centre = new QPushButton(QStringLiteral("中心へ(&O)"));
  to_centre->setAccessibleName(QStringLiteral("選んだ極を中心へ"));
  to_centre->setEnabled(false);
  export_button = new QPushButton(QStringLiteral("書き出し…(&S)"));
  export_button->setAccessibleName(QStringLiteral("ステレオ投影図の書き出し"));
  export_menu = new QMenu(export_button);
  export_button->setMenu(export_menu);
  export_button->setEnabled(false);
  commands->addStretch();
  commands->addWidget(export_button);
  layout->addLayout(commands);
  turning->addWidget(to_centre, 3, 4);

  auto* pick_row = new QHBoxLayout;
  pole_entry = new QLineEdit;
  pole_entry->setAccessibleName(QStringLiteral("選ぶ極の指数"));
  pole_entry->setPlaceholderText(QStringLiteral("(1 0 -1 1)、[1 1 0]"));
  pole_entry->setToolTip(
      QStringLiteral("極の指数を入れて Enter で選びます。面は ( ) か指数だけ、方向は [ ] で。"));
  pick_row->addWidget(buddy_label(QStringLiteral("極を選ぶ(&E)"), pole_entry));
  pick_row->addWidget(pole_entry);
  layout->addLayout(pick_row);

  readout = new QLabel;
  readout->setTextFormat(Qt::RichText);
  readout->setWordWrap(true);
  readout->setMinimumHeight(readout->fontMetrics().lineSpacing() * kReadoutLines);
  readout->setAccessibleName(QStringLiteral("選んだ極"));
  readout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(readout);
  problem = new QLabel;
  problem->setWordWrap(true);
  QPalette red = problem->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  problem->setPalette(red);
  problem->hide();
  layout->addWidget(problem);
}

int StereogramPanel::typed_cell_entry() const { return static_cast<int>(crystal_table().size()); }

void StereogramPanel::show_cell(const Cell& cell) {
  const std::array<double, 6> values{cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma};
  const bool typed = crystal_list->currentIndex() == typed_cell_entry();
  for (size_t i = 0; i < values.size(); ++i) {
    cell_fields[i]->setText(field_text(values[i]));
    cell_fields[i]->setReadOnly(!typed);
  }
}

std::optional<Cell> StereogramPanel::typed_cell() {
  std::array<double, 6> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = read_number(cell_fields[i]->text().toStdString());
  }
  const Cell cell{values[0], values[1], values[2], values[3], values[4], values[5]};
  if (const std::optional<CellRefusal> refusal = check_cell(cell)) {
    show_problem(japanese_cell_refusal(cell, *refusal));
    return std::nullopt;
  }
  return cell;
}

void StereogramPanel::show_problem(const QString& text) {
  problem->setText(text);
  problem->setVisible(!text.isEmpty());
}

void StereogramPanel::show_readout(const QString& rich, const QString& spoken) {
  readout->setText(rich);
  readout->setAccessibleName(spoken.isEmpty() ? QStringLiteral("選んだ極") : spoken);
}

void StereogramPanel::place_beside(const QWidget& window) {
  adjustSize();
  move(position_beside(window.frameGeometry(), frameGeometry().size(),
                       window.screen()->availableGeometry()));
}

// Only Escape clears first: the close box and Alt+F4 close at once, pick or not.
void StereogramPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && clear_pick && clear_pick()) return;
  QDialog::keyPressEvent(event);
}

}  // namespace wulff
