#pragma once

class QScrollBar;
class QWidget;

namespace wulff {

// A spinner is a vertical scroll bar whose position runs from 1000 at the top to -1000 at the
// bottom. Qt puts a scroll bar's minimum at the top, so the bar holds -1000..1000 and the
// position is the negated value: the upper arrow raises the position.
QScrollBar* make_spinner(QWidget* parent);

inline int spinner_position(int scroll_bar_value) { return -scroll_bar_value; }

}  // namespace wulff
