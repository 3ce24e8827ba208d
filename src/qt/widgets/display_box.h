#pragma once

class QLineEdit;

namespace wulff {

// Turns a text box into one that only shows a value: typing, pasting and dropping change
// nothing, the text can still be selected and copied, Tab passes it by, and every text it is
// given shows whole from its first character, its letters narrowed where the box is too narrow
// for them at the box's font.
void show_values_only(QLineEdit* box);

}  // namespace wulff
