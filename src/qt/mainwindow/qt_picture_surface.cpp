#include "mainwindow/qt_picture_surface.h"

#include <QString>
#include <cmath>
#include <numbers>
#include <utility>

#include "mainwindow/qt_pen.h"
#include "mainwindow/qt_picture.h"
#include "mainwindow/twips.h"

namespace wulff {
namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780;  // fonts in points come out at 96 dpi, like the screen

// Twips address whole pixels, while Qt puts a pixel's centre half a pixel in: strokes move by
// half a pixel so a one-pixel line covers its pixel instead of smearing over two.
const QTransform kStrokeTransform =
    QTransform::fromTranslate(0.5, 0.5).scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
const QTransform kAreaTransform = QTransform::fromScale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);

QImage transparent_image(qreal device_pixel_ratio, QSize logical_size) {
  QImage image(std::ceil(logical_size.width() * device_pixel_ratio),
               std::ceil(logical_size.height() * device_pixel_ratio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(device_pixel_ratio);
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QtPictureSurface::QtPictureSurface(qreal device_pixel_ratio, QSize logical_size)
    : DrawingSurface(kDefaultFontPoints, default_font_family()),
      image_(transparent_image(device_pixel_ratio, logical_size)),
      twips_to_device_(kStrokeTransform *
                       QTransform::fromScale(device_pixel_ratio, device_pixel_ratio)),
      font_(qt_font(font_name(), font_size())),
      metrics_(font_, &image_) {}

QtPictureSurface::~QtPictureSurface() {
  if (painter_.isActive()) painter_.end();
}

const QImage& QtPictureSurface::image() {
  flush_line();
  if (painter_.isActive()) painter_.end();
  change_reported_ = false;
  return image_;
}

void QtPictureSurface::set_changed_callback(std::function<void()> callback) {
  changed_ = std::move(callback);
}

void QtPictureSurface::clear() {
  pending_line_.clear();
  if (painter_.isActive()) painter_.end();
  image_.fill(Qt::transparent);
  report_change();
}

void QtPictureSurface::draw_line(double x1, double y1, double x2, double y2) {
  if (!pen_draws()) return;
  const QPointF from(x1, y1);
  if (pending_line_.isEmpty() || pending_line_.back() != from) {
    flush_line();
    pending_line_ << from;
    pending_pen_ = pen();
  }
  pending_line_ << QPointF(x2, y2);
  report_change();
}

void QtPictureSurface::draw_circle(double x, double y, double r) {
  if (!pen_draws() || r <= 0) return;
  flush_line();
  if (is_hairline(pen())) {
    hairline_painter(pen()).arc(twips_to_device_.map(QPointF(x, y)), r * twips_to_device_.m11(), 0,
                                2 * std::numbers::pi);
  } else {
    painter_with(pen()).drawEllipse(QPointF(x, y), r, r);
  }
  report_change();
}

void QtPictureSurface::draw_arc(double x, double y, double r, double start, double end) {
  if (!pen_draws() || r <= 0) return;
  flush_line();
  if (is_hairline(pen())) {
    hairline_painter(pen()).arc(twips_to_device_.map(QPointF(x, y)), r * twips_to_device_.m11(),
                                start, anticlockwise_span(start, end));
  } else {
    painter_with(pen()).drawPath(anticlockwise_arc(x, y, r, start, end));
  }
  report_change();
}

void QtPictureSurface::draw_text(double x, double y, std::string_view text) {
  flush_line();
  QPainter& p = open_painter();
  // Text goes in logical pixels: under the twips scale the font would shrink with it.
  p.resetTransform();
  p.setPen(palette_color(pen().color));
  p.setFont(font_);
  p.drawText(kAreaTransform.map(QPointF(x, y)) + QPointF(0, metrics_.ascent()),
             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  p.setWorldTransform(kStrokeTransform);
  painter_pen_.reset();
  report_change();
}

void QtPictureSurface::draw_picture(const Picture& picture, double x, double y) {
  const auto* qt_picture = dynamic_cast<const QtPicture*>(&picture);
  if (qt_picture == nullptr) return;
  flush_line();
  QPainter& p = open_painter();
  p.setWorldTransform(kAreaTransform);
  p.drawImage(QRectF(x, y, picture.width_twips(), picture.height_twips()), qt_picture->image());
  p.setWorldTransform(kStrokeTransform);
  report_change();
}

double QtPictureSurface::text_width(std::string_view text) const {
  return metrics_.horizontalAdvance(
             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) *
         kTwipsPerPixel;
}

double QtPictureSurface::line_height() const { return metrics_.lineSpacing() * kTwipsPerPixel; }

// The print zones are measured in the font's average character width.
double QtPictureSurface::zone_char_width() const {
  return metrics_.averageCharWidth() * kTwipsPerPixel;
}

// A new pen ends the collected line, which is drawn in the pen it was collected in.
void QtPictureSurface::pen_changed() { flush_line(); }

void QtPictureSurface::font_changed() {
  font_ = qt_font(font_name(), font_size());
  metrics_ = QFontMetricsF(font_, &image_);
}

bool QtPictureSurface::pen_draws() const { return qt_pen_style(pen().style) != Qt::NoPen; }

bool QtPictureSurface::is_hairline(const Pen& pen) const {
  return pen.width * image_.devicePixelRatio() == 1;
}

HairlinePainter QtPictureSurface::hairline_painter(const Pen& pen) {
  return HairlinePainter(image_, palette_color(pen.color).rgb(), qt_pen(pen).dashPattern());
}

QPainter& QtPictureSurface::open_painter() {
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setBrush(Qt::NoBrush);
    painter_.setWorldTransform(kStrokeTransform);
    painter_pen_.reset();
  }
  return painter_;
}

QPainter& QtPictureSurface::painter_with(const Pen& pen) {
  open_painter();
  if (painter_pen_ != pen) {
    QPen qpen = qt_pen(pen);
    // Widths count in screen pixels whatever the scale; a cosmetic pen is sized on the device.
    qpen.setCosmetic(true);
    qpen.setWidthF(pen.width * image_.devicePixelRatio());
    painter_.setPen(qpen);
    painter_pen_ = pen;
  }
  return painter_;
}

void QtPictureSurface::flush_line() {
  if (pending_line_.size() >= 2) {
    if (is_hairline(pending_pen_)) {
      hairline_painter(pending_pen_).polyline(twips_to_device_.map(pending_line_));
    } else {
      painter_with(pending_pen_).drawPolyline(pending_line_);
    }
  }
  pending_line_.clear();
}

void QtPictureSurface::report_change() {
  if (change_reported_ || !changed_) return;
  change_reported_ = true;
  changed_();
}

}  // namespace wulff
