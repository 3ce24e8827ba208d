#include "qt/widgets/accessible_widgets.h"

#include <QAccessibleWidget>
#include <QVariant>

#include "qt/widgets/display_box.h"
#include "qt/widgets/display_box_accessible.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/spinner.h"

namespace wulff {
namespace {

// Qt's own interface for a scroll bar reads its position; a spinner stands for a setting.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinnerAccessible(Spinner* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return current(); }
  QVariant minimumValue() const override {
    const std::optional<SpinnerReading>& reading = spinner()->reading();
    return reading ? reading->minimum : spinner_position(spinner()->maximum());
  }
  QVariant maximumValue() const override {
    const std::optional<SpinnerReading>& reading = spinner()->reading();
    if (!reading) return spinner_position(spinner()->minimum());
    // One step a click: as many more as the upper arrow has clicks left.
    return reading->maximum.value_or(current() + spinner()->value() - spinner()->minimum());
  }
  QVariant minimumStepSize() const override { return 1; }

  // Clicks the arrow towards the value until the spinner shows it, or a click changes nothing.
  void setCurrentValue(const QVariant& value) override {
    const int wanted = value.toInt();
    for (int before = current(); before != wanted; before = current()) {
      spinner()->triggerAction(wanted > before ? QAbstractSlider::SliderSingleStepSub
                                               : QAbstractSlider::SliderSingleStepAdd);
      if (current() == before) return;
    }
  }

 private:
  Spinner* spinner() const { return static_cast<Spinner*>(widget()); }
  int current() const {
    const std::optional<SpinnerReading>& reading = spinner()->reading();
    return reading ? reading->setting() : spinner_position(spinner()->value());
  }
};

QAccessibleInterface* accessible_widget(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(Spinner::staticMetaObject.className())) {
    return new SpinnerAccessible(static_cast<Spinner*>(object));
  }
  if (class_name == QLatin1String(DisplayBox::staticMetaObject.className())) {
    return new DisplayBoxAccessible(static_cast<DisplayBox*>(object));
  }
  if (class_name == QLatin1String(PictureBox::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<PictureBox*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void install_accessible_widgets() {
  static const bool installed = [] {
    QAccessible::installFactory(accessible_widget);
    return true;
  }();
  (void)installed;
}

}  // namespace wulff
