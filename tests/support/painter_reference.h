#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QSize>
#include <vector>

#include "support/recording_surface.h"

// QPainter's own rendering of recorded screen drawing, the yardstick for the picture surface.
namespace wulff {

// The sum of the alpha of every pixel, in whole pixels.
double ink(const QImage& image);
// Whether every pixel of `a` inked at least half lies within a pixel of some ink in `b`.
bool strongly_inked_near(const QImage& a, const QImage& b);

// The screen net with the default settings, as recorded calls.
std::vector<RecordingSurface::Call> default_screen_net();

// A transparent image of `logical_size` at `device_pixel_ratio`, whole pixels rounded up, as the
// picture surface makes.
QImage blank_picture(qreal device_pixel_ratio, QSize logical_size);

// The lines, circles and arcs of `calls` drawn one call at a time with an antialiased cosmetic
// pen one logical pixel wide, as the picture surface once drew them.
void draw_with_qpainter(QImage& image, const std::vector<RecordingSurface::Call>& calls);

// The same strokes flattened to device-pixel segments, one list for each run of calls in the
// same pen, for a batched drawLines.
struct PenLines {
  Pen pen;
  QList<QLineF> lines;
};
std::vector<PenLines> flattened_lines(const std::vector<RecordingSurface::Call>& calls,
                                      qreal device_pixel_ratio);
// One antialiased drawLines per pen, in Qt's plain pen of the pen's colour and style, `width`
// device pixels wide.
void draw_batched(QImage& image, const std::vector<PenLines>& pens, qreal width);

}  // namespace wulff
