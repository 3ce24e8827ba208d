#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "core/printing/printed_calibration_page.h"
#include "core/printing/printer_calibration.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace wulff {

class MillimetreBox;

// Where a dialog of the given frame size goes: to the right of the window, clear of the net, or
// at the screen's right edge when the window leaves no room there.
QPoint position_beside(const QRect& window_frame, const QSize& dialog_frame, const QRect& screen);

// 「印刷の校正」: reads the measurements of a printed calibration page and shows, as they are
// typed, where the net will land and the correction they give, or why they give none, in
// millimetres and percent. The fields start at what the page stated and at the centre the
// calibration in force puts the net at, so that a page that reads as stated changes nothing. OK
// saves a calibration that holds; the dialog closes only once it is saved.
class CalibrationDialog : public QDialog {
 public:
  // Saves the calibration and puts it in force; false when it could not be saved (the step tells
  // the user why), which keeps the dialog open.
  using SaveStep = std::function<bool(const Calibration&)>;

  // recorded: the page is one the window printed; otherwise it is read as the export draws it.
  // current: the calibration in force, when it kept its shift. net_radius_mm: the net's, which
  // must fit the sheet about the wanted centre.
  CalibrationDialog(const PrintedCalibrationPage& page, bool recorded,
                    const std::optional<CurrentCalibration>& current, double net_radius_mm,
                    SaveStep save, QWidget* parent);

  // The calibration the fields give now.
  Calibration calibration() const;

  void place_beside(const QWidget& window);

  void accept() override;

  // In tab order.
  MillimetreBox* cross_left = nullptr;
  MillimetreBox* cross_top = nullptr;
  MillimetreBox* rule_horizontal = nullptr;
  MillimetreBox* rule_vertical = nullptr;
  MillimetreBox* wanted_left = nullptr;
  MillimetreBox* wanted_top = nullptr;
  QPushButton* sheet_centre = nullptr;
  QDialogButtonBox* buttons = nullptr;
  QLabel* page_line = nullptr;  // which page the fields are read against
  QLabel* result = nullptr;     // where the net lands and the correction, or the refusal

 private:
  void show_result();

  PrintedCalibrationPage page_;
  std::optional<CurrentCalibration> current_;
  double net_radius_mm_;
  SaveStep save_;
};

}  // namespace wulff
