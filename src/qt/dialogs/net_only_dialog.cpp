#include "qt/dialogs/net_only_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "qt/dialogs/dialog_parts.h"

namespace wulff {

NetOnlyDialog::NetOnlyDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("ネットのみ書き出し"));
  auto* about = new QLabel(
      QStringLiteral("枠いっぱいに実寸のネットだけを書き出します（見出し・絵・印刷の校正なし）。"),
      this);
  about->setWordWrap(true);
  legend_box = new QCheckBox(QStringLiteral("凡例を付ける(&L)"), this);
  legend_box->setAccessibleName(QStringLiteral("凡例を付ける"));
  legend_box->setAccessibleDescription(
      QStringLiteral("ネットの下に直径と線の間隔を一行で書きます。"));
  buttons = ok_cancel_buttons(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(legend_box);
  layout->addWidget(buttons);
  legend_box->setFocus();
}

}  // namespace wulff
