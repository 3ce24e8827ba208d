#pragma once

#include <QImage>

#include "mainwindow/drawing_surface.h"

namespace wulff {

// A picture for PaintPicture: its natural size is its pixel size at 96 dpi (15 twips a pixel).
class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  const QImage& image() const { return image_; }
  double width_twips() const override { return image_.width() * 15.0; }
  double height_twips() const override { return image_.height() * 15.0; }

 private:
  QImage image_;
};

}  // namespace wulff
