#include "mainwindow/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "mainwindow/twips.h"

namespace wulff {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), surface_(devicePixelRatioF()) {
  setFixedSize(kPictureStereoPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
  surface_.set_changed_callback([this] { update(); });
}

void PictureBox::set_background(QImage picture) {
  background_ = std::move(picture);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPointF(0, 0), background_);
  painter.drawImage(QPointF(0, 0), surface_.image());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position() * kTwipsPerPixel;
  emit mouseDown(at.x(), at.y());
}

}  // namespace wulff
