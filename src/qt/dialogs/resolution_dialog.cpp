#include "qt/dialogs/resolution_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "core/base/number_reader.h"
#include "qt/dialogs/dialog_parts.h"
#include "qt/export/page_export.h"

namespace wulff {
namespace {

// The text as the window's boxes read numbers: full-width digits and signs count as ASCII ones,
// and blanks around the number are dropped.
QString ascii_text(const QString& typed) {
  return QString::fromStdString(ascii_number_forms(typed.toStdString())).trimmed();
}

QString pixel_size_text(QSize size) {
  return QStringLiteral("画像の大きさ：%1 × %2 ピクセル").arg(size.width()).arg(size.height());
}

}  // namespace

ResolutionDialog::ResolutionDialog(const QPageLayout& page, int suggested_dpi, QWidget* parent)
    : QDialog(parent), page_(page), max_dpi_(max_page_image_dpi(page)) {
  setWindowTitle(QStringLiteral("PNG に書き出し"));

  // No validator: one with a maximum drops the digit that goes beyond it, so that 2000 reads as
  // 200. What cannot be used is refused in words instead.
  dpi_box = new QLineEdit(QString::number(suggested_dpi), this);
  dpi_box->setAlignment(Qt::AlignRight);
  auto* label = new QLabel(QStringLiteral("解像度（dpi）(&R):"), this);
  label->setBuddy(dpi_box);
  range_line =
      new QLabel(QStringLiteral("指定できる範囲：1〜%1 dpi（画像の長い辺は %2 ピクセルまで）")
                     .arg(max_dpi_)
                     .arg(kMaxImageSide),
                 this);
  image_line = new QLabel(this);
  image_line->setTextInteractionFlags(Qt::TextSelectableByMouse);

  buttons = ok_cancel_buttons(this);

  auto* field = new QHBoxLayout;
  field->addWidget(label);
  field->addWidget(dpi_box);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(field);
  layout->addWidget(range_line);
  layout->addWidget(image_line);
  layout->addWidget(buttons);

  connect(dpi_box, &QLineEdit::textChanged, this, &ResolutionDialog::show_image_line);
  show_image_line();

  // The suggestion is selected, so that typing replaces it.
  dpi_box->selectAll();
  dpi_box->setFocus();
}

std::optional<int> ResolutionDialog::dpi() const {
  const std::optional<int> number = whole_number_value(ascii_text(dpi_box->text()).toStdString());
  if (!number || *number < 1 || *number > max_dpi_) return std::nullopt;
  return number;
}

void ResolutionDialog::show_image_line() {
  const std::optional<int> chosen = dpi();
  show_refusal_in_red(image_line, !chosen);
  if (chosen) {
    image_line->setText(pixel_size_text(page_image_size(page_, *chosen)));
    return;
  }
  const QString typed = ascii_text(dpi_box->text());
  const std::optional<double> number = whole_text_number(typed.toStdString());
  if (number && *number > max_dpi_) {
    image_line->setText(
        QStringLiteral("%1 dpi では画像が大きすぎます。1〜%2 の整数で入れてください。")
            .arg(typed)
            .arg(max_dpi_));
  } else {
    image_line->setText(QStringLiteral("解像度は 1〜%1 の整数で入れてください。").arg(max_dpi_));
  }
}

// A refusal stays in view, with the typed text selected to be typed over.
void ResolutionDialog::accept() {
  if (!dpi()) {
    dpi_box->selectAll();
    dpi_box->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace wulff
