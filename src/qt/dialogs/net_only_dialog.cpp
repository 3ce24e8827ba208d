#include "qt/dialogs/net_only_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(about);
  layout->addWidget(legend_box);
  layout->addWidget(buttons);
  legend_box->setFocus();
}

}  // namespace wulff
