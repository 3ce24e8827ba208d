#include "qt/render/surface_font.h"

#include "qt/render/qt_pen.h"

namespace wulff {

SurfaceFont::SurfaceFont(const std::string& name, double points, const QPaintDevice* device)
    : device_(device), font_(qt_font(name, points)), metrics_(font_, device) {}

void SurfaceFont::set(const std::string& name, double points) {
  font_ = qt_font(name, points);
  metrics_ = QFontMetricsF(font_, device_);
}

}  // namespace wulff
