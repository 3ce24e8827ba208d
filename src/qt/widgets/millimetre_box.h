#pragma once

#include <QDoubleSpinBox>

namespace wulff {

// A length in millimetres to a tenth, read with a decimal point whatever the locale (the page
// prints its lengths so), that takes the full-width digits and point a Japanese input method
// types as the window's other boxes do.
class MillimetreBox : public QDoubleSpinBox {
 public:
  MillimetreBox(double most, QWidget* parent);

  QValidator::State validate(QString& input, int& position) const override;
  double valueFromText(const QString& text) const override;
};

}  // namespace wulff
