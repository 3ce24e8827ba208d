#pragma once

#include <QImage>

namespace wulff {

// A resolution in dots per inch as QImage and PNG's pHYs keep it: whole dots per metre.
int dots_per_metre(double dpi);

// One pixel at that resolution: a font measures on it as on a page of that resolution, whose
// resolution is all its metrics depend on.
QImage measuring_image(double dpi_x, double dpi_y);

}  // namespace wulff
