#include "qt/widgets/window_drawing_layer.h"

#include <QPainter>

namespace wulff {

// The drawing is kept as figures; pixels are spent on it only once something is drawn, and then
// for the window's size at its ratio. A window that grows shows what was drawn beyond its edge.
WindowDrawingLayer::WindowDrawingLayer(QWidget* window)
    : QWidget(window), surface_(window->devicePixelRatioF(), window->size()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(window->rect());
  surface_.set_changed_callback([this] { update(); });
}

// The size and the ratio are those the layer is painted at.
void WindowDrawingLayer::paintEvent(QPaintEvent*) {
  surface_.set_logical_size(size());
  surface_.set_device_pixel_ratio(devicePixelRatioF());
  const QImage& drawing = surface_.image();
  if (drawing.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), drawing);
}

}  // namespace wulff
