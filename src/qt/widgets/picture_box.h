#pragma once

#include <QImage>
#include <QWidget>

#include "qt/render/qt_picture_surface.h"

namespace wulff {

// The picture control: persistent drawing over a background picture on white. Clearing the
// drawing keeps the background.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  QtPictureSurface& surface() { return surface_; }
  const QImage& background() const { return background_; }
  // Shown at its natural size with its top-left corner at the picture's.
  void set_background(QImage picture);

 signals:
  // Any mouse button went down at this point of the picture.
  void mouseDown(double x_twips, double y_twips);
  // The pointer moved over the picture; only while mouse tracking is on, unless a button is down.
  void mouseMoved(double x_twips, double y_twips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage background_;
  QtPictureSurface surface_;
};

}  // namespace wulff
