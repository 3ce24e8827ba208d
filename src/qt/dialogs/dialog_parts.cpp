#include "qt/dialogs/dialog_parts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace wulff {

QDialogButtonBox* ok_cancel_buttons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

void show_refusal_in_red(QLabel* line, bool refused) {
  QPalette palette = line->palette();
  palette.setColor(
      QPalette::WindowText,
      refused ? QColor(Qt::red) : line->window()->palette().color(QPalette::WindowText));
  line->setPalette(palette);
}

}  // namespace wulff
