#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "core/crystal/cell.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

namespace wulff {

// 「ステレオ投影図」: the stereogram's settings beside the main window. It holds the crystal (a
// teaching crystal from the list, or 「格子定数を入力」 and six fields), the index range, the
// label index, what is drawn besides the plane poles, the figure's export and the readout of the
// picked poles; the window moves the engine's own controls into engine_area and handles Escape's
// clearing of a pick.
class StereogramPanel : public QDialog {
 public:
  explicit StereogramPanel(QWidget* parent);

  // Shows the cell of the list's crystal, or the cell typed, in the fields.
  void show_cell(const Cell& cell);
  // The cell the fields hold, or the refusal's sentence, which the panel shows in red until the
  // next change.
  std::optional<Cell> typed_cell();
  // A line in red under the settings: a refusal, or the engine's table message; empty clears it.
  void show_problem(const QString& text);
  void show_readout(const QString& rich, const QString& spoken);
  // Opens beside the window, clear of its net.
  void place_beside(const QWidget& window);

  // Escape clears the pick when there is one (the step says whether it did); otherwise it closes
  // the panel.
  std::function<bool()> clear_pick;

  QComboBox* crystal_list = nullptr;  // the teaching crystals, then 「格子定数を入力」
  std::array<QLineEdit*, 6> cell_fields{};  // a, b, c, α, β, γ
  QSpinBox* index_range = nullptr;
  QSpinBox* label_index = nullptr;
  QCheckBox* directions = nullptr;
  QCheckBox* zones = nullptr;
  QCheckBox* net = nullptr;
  QCheckBox* three_index = nullptr;
  QLineEdit* pole_entry = nullptr;   // a pole picked by its indices, on Enter
  QPushButton* to_centre = nullptr;  // 「中心へ」: the picked pole to the centre
  QPushButton* export_button = nullptr;
  QMenu* export_menu = nullptr;
  QLabel* readout = nullptr;
  QLabel* problem = nullptr;
  // Where the window puts the engine's controls: the direction row, the turning and the print.
  QGridLayout* direction_row = nullptr;
  QGridLayout* turning = nullptr;
  QHBoxLayout* commands = nullptr;  // 計算 and 印刷, before the export

  // The index of 「格子定数を入力」 in crystal_list.
  int typed_cell_entry() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace wulff
