#pragma once

#include <QImage>

#include "core/base/drawing_surface.h"
#include "qt/render/twips.h"

namespace wulff {

// A picture for PaintPicture: its natural size is its pixel size at 96 dpi.
class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  const QImage& image() const { return image_; }
  double width_twips() const override { return image_.width() * kTwipsPerPixel; }
  double height_twips() const override { return image_.height() * kTwipsPerPixel; }

 private:
  QImage image_;
};

}  // namespace wulff
