#include "qt/dialogs/page_preview_dialog.h"

#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wulff {
namespace {

// Tall enough to see a portrait page whole on a small screen.
constexpr int kWidth = 640;
constexpr int kHeight = 760;

QPushButton* button(const QString& text, const QString& name, QHBoxLayout& row) {
  auto* made = new QPushButton(text);
  made->setAccessibleName(name);
  made->setAutoDefault(false);
  row.addWidget(made);
  return made;
}

}  // namespace

PagePreviewDialog::PagePreviewDialog(QPrinter* printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  resize(kWidth, kHeight);
  preview = new QPrintPreviewWidget(printer);
  preview->setAccessibleName(QStringLiteral("ページ"));
  auto* row = new QHBoxLayout;
  connect(button(QStringLiteral("ページ全体(&W)"), QStringLiteral("ページ全体"), *row),
          &QPushButton::clicked, preview, &QPrintPreviewWidget::fitInView);
  connect(button(QStringLiteral("幅に合わせる(&H)"), QStringLiteral("幅に合わせる"), *row),
          &QPushButton::clicked, preview, &QPrintPreviewWidget::fitToWidth);
  connect(button(QStringLiteral("拡大(&I)"), QStringLiteral("拡大"), *row), &QPushButton::clicked,
          preview, [this] { preview->zoomIn(); });
  connect(button(QStringLiteral("縮小(&O)"), QStringLiteral("縮小"), *row), &QPushButton::clicked,
          preview, [this] { preview->zoomOut(); });
  row->addStretch();
  print_button = button(QStringLiteral("印刷(&P)…"), QStringLiteral("印刷"), *row);
  connect(print_button, &QPushButton::clicked, this, [this] {
    print_chosen_ = true;
    accept();
  });
  connect(button(QStringLiteral("閉じる"), QStringLiteral("閉じる"), *row), &QPushButton::clicked,
          this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(preview, 1);
  preview->setFocus();
}

}  // namespace wulff
