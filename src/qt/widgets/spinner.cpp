#include "qt/widgets/spinner.h"

#include <QAccessible>
#include <utility>

#include "qt/widgets/accessible_widgets.h"

namespace wulff {

Spinner::Spinner(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  install_accessible_widgets();
  setRange(-1000, 1000);
  setSingleStep(1);
  setPageStep(1);
  setValue(0);
  // A drag of the thumb is one change, raised when the thumb is let go, so it steps once.
  setTracking(false);
}

void Spinner::set_reading(SpinnerReading reading) {
  reading_ = std::move(reading);
  announce_reading();
}

void Spinner::announce_reading() {
  if (!reading_ || !QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(this, reading_->setting());
  QAccessible::updateAccessibility(&event);
}

}  // namespace wulff
