#include "qt/render/image_resolution.h"

#include <cmath>

namespace wulff {

int dots_per_metre(double dpi) {
  constexpr double kMetresPerInch = 0.0254;
  return static_cast<int>(std::lround(dpi / kMetresPerInch));
}

QImage measuring_image(double dpi_x, double dpi_y) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.setDotsPerMeterX(dots_per_metre(dpi_x));
  image.setDotsPerMeterY(dots_per_metre(dpi_y));
  return image;
}

}  // namespace wulff
