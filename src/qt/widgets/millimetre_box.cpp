#include "qt/widgets/millimetre_box.h"

#include <QLocale>

#include "core/base/number_reader.h"

namespace wulff {
namespace {

// Full-width forms keep their length as ASCII ones, so the cursor stays where it was.
QString ascii_forms(const QString& text) {
  return QString::fromStdString(ascii_number_forms(text.toStdString()));
}

}  // namespace

MillimetreBox::MillimetreBox(double most, QWidget* parent) : QDoubleSpinBox(parent) {
  setLocale(QLocale::c());
  setDecimals(1);
  setSingleStep(0.1);
  setRange(0, most);
  setSuffix(QStringLiteral(" mm"));
  setAlignment(Qt::AlignRight);
}

QValidator::State MillimetreBox::validate(QString& input, int& position) const {
  QString ascii = ascii_forms(input);
  const QValidator::State state = QDoubleSpinBox::validate(ascii, position);
  if (state != QValidator::Invalid) input = ascii;
  return state;
}

double MillimetreBox::valueFromText(const QString& text) const {
  return QDoubleSpinBox::valueFromText(ascii_forms(text));
}

}  // namespace wulff
