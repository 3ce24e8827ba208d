#include "qt/widgets/spinner.h"

#include <QScrollBar>

namespace wulff {

QScrollBar* make_spinner(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setRange(-1000, 1000);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(0);
  // A drag of the thumb is one change, raised when the thumb is let go, so it steps once.
  bar->setTracking(false);
  return bar;
}

}  // namespace wulff
