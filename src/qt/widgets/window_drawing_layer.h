#pragma once

#include <QWidget>

#include "qt/render/qt_picture_surface.h"

namespace wulff {

// The window's own persistent drawing: a transparent layer behind every control, over the
// client area, that keeps what is printed on the window.
class WindowDrawingLayer : public QWidget {
 public:
  explicit WindowDrawingLayer(QWidget* window);

  QtPictureSurface& surface() { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtPictureSurface surface_;
};

}  // namespace wulff
