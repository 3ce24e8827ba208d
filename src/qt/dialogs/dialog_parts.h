#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;

namespace wulff {

// The OK / キャンセル row a dialog ends with: OK calls the dialog's accept (its override, when it
// has one) and キャンセル its reject. OK is the default button and Escape cancels, as in any
// QDialog.
QDialogButtonBox* ok_cancel_buttons(QDialog* dialog);

// Shows a line of the dialog in the dialog's own text colour, or in red while it says why what is
// typed cannot be used.
void show_refusal_in_red(QLabel* line, bool refused);

}  // namespace wulff
