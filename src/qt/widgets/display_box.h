#pragma once

#include <QLineEdit>

namespace wulff {

// A text box that shows a value the window sets; screen readers read it as read-only text.
class DisplayBox : public QLineEdit {
  Q_OBJECT

 public:
  DisplayBox(const QString& text, QWidget* parent);
};

// Turns a text box into one that only shows a value: typing, pasting and dropping change
// nothing, the text can still be selected and copied, Tab passes it by, and every text it is
// given shows whole from its first character, its letters narrowed where the box is too narrow
// for them at the box's font.
void show_values_only(QLineEdit* box);

}  // namespace wulff
