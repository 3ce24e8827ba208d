#pragma once

#include <functional>

#include "core/base/stereogram_picture_view.h"
#include "core/printing/stereogram_figure.h"

namespace wulff {

// The crystal's figure on the window's picture while the stereogram panel is open: each
// calculation is drawn as the figure draws it, its labels placed, at the engine's screen scale.
class PictureFigureView : public StereogramPictureView {
 public:
  void draw_calculated(StereoState& state) override;

  StereogramFigureOptions options;
  // Called after each drawing, for what tells of the picture.
  std::function<void()> drawn;
  // The figure last drawn.
  const StereogramFigure& figure() const { return figure_; }

 private:
  StereogramFigure figure_;
};

}  // namespace wulff
