#pragma once

#include <QImage>

#include "core/base/drawing_surface.h"
#include "qt/render/twips.h"

namespace wulff {

// A picture for PaintPicture: its natural size is its size in device-independent pixels at 96 dpi,
// so an image with more pixels than that (a device pixel ratio above 1) draws finer, not larger.
class QtPicture : public Picture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}
  const QImage& image() const { return image_; }
  double width_twips() const override {
    return image_.deviceIndependentSize().width() * kTwipsPerPixel;
  }
  double height_twips() const override {
    return image_.deviceIndependentSize().height() * kTwipsPerPixel;
  }

 private:
  QImage image_;
};

}  // namespace wulff
