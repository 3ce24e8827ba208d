#pragma once

#include <QImage>
#include <QPointF>

// The net as the Qt surfaces draw it, and how far its ink reaches.
namespace wulff {

// The screen net with the default settings, drawn by the picture surface at `device_pixel_ratio`.
QImage default_net_image(qreal device_pixel_ratio);

// Distance from `centre`, in the image's pixels, of the farthest pixel along the ray at `angle`
// (radians, anticlockwise on the page) whose alpha reaches half; 0 when there is none.
double outermost_drawn(const QImage& image, QPointF centre, double angle);

}  // namespace wulff
