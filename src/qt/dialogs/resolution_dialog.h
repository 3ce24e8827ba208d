#pragma once

#include <QDialog>
#include <QPageLayout>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace wulff {

// The resolution of a PNG export: the dpi is typed into a box, and the dialog shows the range it
// may take and, as it is typed, the size of the image it gives, or why it gives none. OK with a
// resolution out of the range, or with no whole number, keeps the dialog open with that message;
// the box never cuts what is typed.
class ResolutionDialog : public QDialog {
 public:
  ResolutionDialog(const QPageLayout& page, int suggested_dpi, QWidget* parent);

  // The resolution the box holds, when the page can be drawn at it.
  std::optional<int> dpi() const;
  int max_dpi() const { return max_dpi_; }

  void accept() override;

  QLineEdit* dpi_box = nullptr;
  QLabel* range_line = nullptr;
  QLabel* image_line = nullptr;  // the image's size in pixels, or the refusal
  QDialogButtonBox* buttons = nullptr;

 private:
  void show_image_line();

  QPageLayout page_;
  int max_dpi_;
};

}  // namespace wulff
