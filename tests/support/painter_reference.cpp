#include "support/painter_reference.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <memory>

#include "core/base/stereo_state.h"
#include "core/wulffnet/draw_wulff_net.h"
#include "qt/render/qt_pen.h"
#include "qt/render/twips.h"

namespace wulff {
namespace {

using Call = RecordingSurface::Call;
using Kind = RecordingSurface::Kind;

// As the picture surface places strokes: twips to pixels, centred on the pixels they address.
const QTransform kStrokeTransform =
    QTransform::fromTranslate(0.5, 0.5).scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);

QPainterPath call_path(const Call& call) {
  QPainterPath path;
  if (call.kind == Kind::kLine) {
    path.moveTo(call.x1, call.y1);
    path.lineTo(call.x2, call.y2);
  } else if (call.kind == Kind::kCircle) {
    path.addEllipse(QPointF(call.x1, call.y1), call.r, call.r);
  } else if (call.kind == Kind::kArc) {
    path = anticlockwise_arc(call.x1, call.y1, call.r, call.start, call.end);
  }
  return path;
}

}  // namespace

double ink(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
  }
  return sum;
}

bool strongly_inked_near(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (qAlpha(a.pixel(x, y)) < 128) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          near = b.rect().contains(x + dx, y + dy) && qAlpha(b.pixel(x + dx, y + dy)) > 0;
        }
      }
      if (!near) return false;
    }
  }
  return true;
}

std::vector<Call> default_screen_net() {
  RecordingSurface surface;
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &surface;
  state->OutDev = OutDevice::ds;
  draw_wulff_net(*state);
  return surface.calls();
}

QImage blank_picture(qreal device_pixel_ratio, QSize logical_size) {
  QImage image(std::ceil(logical_size.width() * device_pixel_ratio),
               std::ceil(logical_size.height() * device_pixel_ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(device_pixel_ratio);
  image.fill(Qt::transparent);
  return image;
}

void draw_with_qpainter(QImage& image, const std::vector<Call>& calls) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setWorldTransform(kStrokeTransform);
  for (const Call& call : calls) {
    QPen pen = qt_pen(call.pen);
    pen.setCosmetic(true);
    pen.setWidthF(call.pen.width * image.devicePixelRatio());
    painter.setPen(pen);
    painter.drawPath(call_path(call));
  }
}

std::vector<PenLines> flattened_lines(const std::vector<Call>& calls, qreal device_pixel_ratio) {
  const QTransform to_device =
      kStrokeTransform * QTransform::fromScale(device_pixel_ratio, device_pixel_ratio);
  std::vector<PenLines> pens;
  for (const Call& call : calls) {
    if (pens.empty() || pens.back().pen != call.pen) pens.push_back({call.pen, {}});
    for (const QPolygonF& polygon : call_path(call).toSubpathPolygons(to_device)) {
      for (qsizetype i = 1; i < polygon.size(); ++i) {
        pens.back().lines << QLineF(polygon[i - 1], polygon[i]);
      }
    }
  }
  return pens;
}

void draw_batched(QImage& image, const std::vector<PenLines>& pens, qreal width) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The lines are in device pixels already.
  painter.setWorldTransform(
      QTransform::fromScale(1 / image.devicePixelRatio(), 1 / image.devicePixelRatio()));
  for (const PenLines& pen_lines : pens) {
    // Qt's plain pen: square caps, which QPainter strokes far faster than round ones.
    QPen pen(palette_color(pen_lines.pen.color), width, qt_pen_style(pen_lines.pen.style));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(pen_lines.lines);
  }
}

}  // namespace wulff
