#include "support/net_image.h"

#include <QPoint>
#include <cmath>
#include <memory>

#include "core/base/stereo_state.h"
#include "core/wulffnet/draw_wulff_net.h"
#include "qt/render/qt_picture_surface.h"

namespace wulff {

QImage default_net_image(qreal device_pixel_ratio) {
  QtPictureSurface surface(device_pixel_ratio);
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &surface;
  state->OutDev = OutDevice::ds;
  draw_wulff_net(*state);
  return surface.image();
}

double outermost_drawn(const QImage& image, QPointF centre, double angle) {
  for (double r = image.width() + image.height(); r > 0; r -= 0.25) {
    const QPoint at(std::floor(centre.x() + r * std::cos(angle)),
                    std::floor(centre.y() - r * std::sin(angle)));
    if (image.rect().contains(at) && qAlpha(image.pixel(at)) >= 128) return r;
  }
  return 0;
}

}  // namespace wulff
