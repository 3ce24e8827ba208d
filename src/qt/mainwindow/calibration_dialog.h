#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

#include "core/printing/printed_calibration_page.h"
#include "core/printing/printer_calibration.h"

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace wulff {

// Where a dialog of the given frame size goes: to the right of the window, clear of the net, or
// at the screen's right edge when the window leaves no room there.
QPoint position_beside(const QRect& window_frame, const QSize& dialog_frame, const QRect& screen);

// 「印刷の校正」: reads the measurements of a printed calibration page and shows, as they are
// typed, the print centre and correction they give, or why they give none. OK saves a
// calibration that holds; the dialog closes only once it is saved.
class CalibrationDialog : public QDialog {
 public:
  // Saves the calibration and puts it in force; false when it could not be saved (the step tells
  // the user why), which keeps the dialog open.
  using SaveStep = std::function<bool(const Calibration&)>;

  // recorded: the page is one the window printed; otherwise it is read as the export draws it.
  CalibrationDialog(const PrintedCalibrationPage& page, bool recorded, SaveStep save,
                    QWidget* parent);

  // The calibration the fields give now.
  Calibration calibration() const;

  void place_beside(const QWidget& window);

  void accept() override;

  // In tab order.
  QDoubleSpinBox* cross_left = nullptr;
  QDoubleSpinBox* cross_top = nullptr;
  QDoubleSpinBox* rule_horizontal = nullptr;
  QDoubleSpinBox* rule_vertical = nullptr;
  QDoubleSpinBox* wanted_left = nullptr;
  QDoubleSpinBox* wanted_top = nullptr;
  QPushButton* sheet_centre = nullptr;
  QDialogButtonBox* buttons = nullptr;
  QLabel* page_line = nullptr;  // which page the fields are read against
  QLabel* result = nullptr;     // the new centre and correction, or the refusal

 private:
  void show_result();

  PrintedCalibrationPage page_;
  SaveStep save_;
};

}  // namespace wulff
