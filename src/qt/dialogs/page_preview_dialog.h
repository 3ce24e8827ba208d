#pragma once

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace wulff {

// The print preview 「印刷プレビュー」: the page on the printer's paper, to look at. Its 印刷
// button closes it and leaves the print to the program's own print dialog; unlike Qt's preview
// dialog, it has no print or page set-up of its own that would ask the print server on the GUI
// thread.
class PagePreviewDialog : public QDialog {
 public:
  PagePreviewDialog(QPrinter* printer, QWidget* parent = nullptr);

  // True once the dialog was closed by its 印刷 button.
  bool print_chosen() const { return print_chosen_; }
  // The printer whose paper the page is previewed on.
  QPrinter* printer() const { return printer_; }

  QPrintPreviewWidget* preview = nullptr;  // whose paintRequested draws the page
  QPushButton* print_button = nullptr;

 private:
  QPrinter* printer_;
  bool print_chosen_ = false;
};

}  // namespace wulff
