#pragma once

#include <QScrollBar>
#include <functional>
#include <optional>

namespace wulff {

// What a screen reader takes for a spinner's value: the setting the spinner steps, as its box
// shows it (the number, or the index of the name shown), and the range the setting keeps to.
struct SpinnerReading {
  std::function<int()> setting;
  int minimum = 0;
  // None for a setting with no upper limit of its own: it reaches as far as the spinner steps.
  std::optional<int> maximum;
};

// A spinner is a vertical scroll bar whose position runs from 1000 at the top to -1000 at the
// bottom. Qt puts a scroll bar's minimum at the top, so the bar holds -1000..1000 and the
// position is the negated value: the upper arrow raises the position.
class Spinner : public QScrollBar {
  Q_OBJECT

 public:
  explicit Spinner(QWidget* parent);

  const std::optional<SpinnerReading>& reading() const { return reading_; }
  // From now on, screen readers read the setting instead of the position.
  void set_reading(SpinnerReading reading);
  // Tells screen readers that the setting changed: its box shows another value.
  void announce_reading();

 private:
  std::optional<SpinnerReading> reading_;
};

inline int spinner_position(int scroll_bar_value) { return -scroll_bar_value; }

}  // namespace wulff
