#include "qt/widgets/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "qt/render/twips.h"
#include "qt/widgets/accessible_widgets.h"

namespace wulff {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(devicePixelRatioF()) {
  install_accessible_widgets();
  setFixedSize(kPictureStereoPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
  surface_.set_changed_callback([this] { update(); });
}

void PictureBox::set_background(QImage picture) {
  background_ = std::move(picture);
  update();
}

// A window moved to a screen of another ratio is painted anew, and the drawing follows it at the
// new resolution.
void PictureBox::paintEvent(QPaintEvent*) {
  surface_.set_device_pixel_ratio(devicePixelRatioF());
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPointF(0, 0), background_);
  const QImage& drawing = surface_.image();
  if (!drawing.isNull()) painter.drawImage(QPointF(0, 0), drawing);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  emit mouseDown(at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  emit mouseMoved(at.x(), at.y());
}

}  // namespace wulff
