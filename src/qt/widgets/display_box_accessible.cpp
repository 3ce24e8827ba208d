#include "qt/widgets/display_box_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace wulff {

DisplayBoxAccessible::DisplayBoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* DisplayBoxAccessible::box() const { return static_cast<QLineEdit*>(widget()); }

void* DisplayBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DisplayBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.selectableText = true;
  return state;
}

QString DisplayBoxAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return box()->text();
  return QAccessibleWidget::text(type);
}

void DisplayBoxAccessible::selection(int selection_index, int* start_offset,
                                     int* end_offset) const {
  *start_offset = *end_offset = 0;
  if (selection_index != 0 || !box()->hasSelectedText()) return;
  *start_offset = box()->selectionStart();
  *end_offset = box()->selectionEnd();
}

int DisplayBoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void DisplayBoxAccessible::addSelection(int start_offset, int end_offset) {
  setSelection(0, start_offset, end_offset);
}

void DisplayBoxAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) box()->deselect();
}

void DisplayBoxAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index == 0) box()->setSelection(start_offset, end_offset - start_offset);
}

int DisplayBoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void DisplayBoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString DisplayBoxAccessible::text(int start_offset, int end_offset) const {
  return box()->text().mid(start_offset, end_offset - start_offset);
}

int DisplayBoxAccessible::characterCount() const { return static_cast<int>(box()->text().size()); }

// On the screen. The box shows its text whole from its first character, at its own font.
QRect DisplayBoxAccessible::characterRect(int offset) const {
  const QString text = box()->text();
  if (offset < 0 || offset >= text.size()) return {};
  QStyleOptionFrame option;
  option.initFrom(box());
  const QRect contents = box()
                             ->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, box())
                             .marginsRemoved(box()->textMargins());
  const QFontMetrics metrics(box()->font());
  const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
  const QRect on_box(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                     contents.height());
  return QRect(box()->mapToGlobal(on_box.topLeft()), on_box.size());
}

int DisplayBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

// The text always shows whole from its start.
void DisplayBoxAccessible::scrollToSubstring(int, int) {}

QString DisplayBoxAccessible::attributes(int, int* start_offset, int* end_offset) const {
  *start_offset = 0;
  *end_offset = characterCount();
  return {};
}

}  // namespace wulff
