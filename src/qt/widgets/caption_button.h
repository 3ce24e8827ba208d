#pragma once

#include <QPushButton>

namespace wulff {

// A command button whose caption wraps onto a second line when it is wider than the button, as
// the captions of the window's narrow, tall buttons ("ウルフネット表示") need.
class CaptionButton : public QPushButton {
 public:
  CaptionButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wulff
