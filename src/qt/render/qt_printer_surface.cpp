#include "qt/render/qt_printer_surface.h"

#include <QFontMetricsF>

#include "core/base/units.h"
#include "qt/render/qt_pen.h"
#include "qt/render/qt_picture.h"

namespace wulff {

QtPrinterSurface::QtPrinterSurface(QPaintDevice& device, QPointF printable_origin)
    : DrawingSurface(kDefaultFontPoints, default_font_family()),
      device_(device),
      unscaled_twips_to_device_(
          QTransform::fromTranslate(printable_origin.x(), printable_origin.y()) *
          QTransform::fromScale(device.logicalDpiX() / kTwipsPerInch,
                                device.logicalDpiY() / kTwipsPerInch)),
      twips_to_device_(unscaled_twips_to_device_),
      font_(font_name(), font_size(), &device),
      ok_(painter_.begin(&device)) {
  if (!ok_) return;
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setBrush(Qt::NoBrush);
  painter_.setWorldTransform(twips_to_device_);
}

QtPrinterSurface::~QtPrinterSurface() {
  flush_line();
  if (painter_.isActive()) painter_.end();
}

void QtPrinterSurface::draw_line(double x1, double y1, double x2, double y2) {
  if (!can_stroke()) return;
  pending_line_.add(QPointF(x1, y1), QPointF(x2, y2), pen(), [this] { flush_line(); });
}

void QtPrinterSurface::draw_circle(double x, double y, double r) {
  if (!can_stroke() || r <= 0) return;
  stroking_painter(pen()).drawEllipse(QPointF(x, y), r, r);
}

// An arc goes into the page as the cubic curves of the path, not as many short lines.
void QtPrinterSurface::draw_arc(double x, double y, double r, double start, double end) {
  if (!can_stroke() || r <= 0) return;
  stroking_painter(pen()).drawPath(anticlockwise_arc(x, y, r, start, end));
}

void QtPrinterSurface::draw_text(double x, double y, std::string_view text) {
  if (!painter_.isActive()) return;
  flush_line();
  // Text goes in device units: under the twips scale the font would shrink with it.
  painter_.resetTransform();
  painter_.setPen(palette_color(pen().color));
  painter_pen_.reset();
  painter_.setFont(font_.font());
  painter_.drawText(twips_to_device_.map(QPointF(x, y)) + QPointF(0, font_.metrics().ascent()),
                    qt_text(text));
  painter_.setWorldTransform(twips_to_device_);
}

void QtPrinterSurface::draw_picture(const Picture& picture, double x, double y) {
  const auto* qt_picture = dynamic_cast<const QtPicture*>(&picture);
  if (!painter_.isActive() || qt_picture == nullptr) return;
  flush_line();
  painter_.drawImage(QRectF(x, y, picture.width_twips(), picture.height_twips()),
                     qt_picture->image());
}

void QtPrinterSurface::end_doc() {
  flush_line();
  if (painter_.isActive()) ok_ = painter_.end();
}

double QtPrinterSurface::text_width(std::string_view text) const {
  return font_.metrics().horizontalAdvance(qt_text(text)) * twips_per_device_x();
}

double QtPrinterSurface::line_height() const {
  return font_.metrics().lineSpacing() * twips_per_device_y();
}

// The print zones are measured in the font's average character width.
double QtPrinterSurface::zone_char_width() const {
  return font_.metrics().averageCharWidth() * twips_per_device_x();
}

// A new pen ends the collected line, which is drawn in the pen it was collected in. The painter
// takes the new pen only when something is stroked in it, so a pen set and changed again before
// any drawing costs the page nothing.
void QtPrinterSurface::pen_changed() { flush_line(); }

void QtPrinterSurface::font_changed() { font_.set(font_name(), font_size()); }

void QtPrinterSurface::page_scale_changed() {
  flush_line();
  twips_to_device_ =
      QTransform::fromScale(page_scale().x, page_scale().y) * unscaled_twips_to_device_;
  if (painter_.isActive()) painter_.setWorldTransform(twips_to_device_);
}

bool QtPrinterSurface::can_stroke() const {
  return painter_.isActive() && qt_pen_style(pen().style) != Qt::NoPen;
}

QPainter& QtPrinterSurface::stroking_painter(const Pen& pen) {
  flush_line();
  if (painter_pen_ != pen) {
    QPen qpen = qt_pen(pen);
    qpen.setWidthF(pen.width * kTwipsPerInch / kPrinterPixelsPerInch);
    painter_.setPen(qpen);
    painter_pen_ = pen;
  }
  return painter_;
}

// Lines that join end to start go into the page as one path.
void QtPrinterSurface::flush_line() {
  if (pending_line_.empty()) return;
  const QPolygonF line = pending_line_.take();
  if (painter_.isActive()) stroking_painter(pending_line_.pen()).drawPolyline(line);
}

// Text keeps its size on paper under the page's scale, and so do its lines' spacing and zones.
double QtPrinterSurface::twips_per_device_x() const {
  return kTwipsPerInch / device_.logicalDpiX() / page_scale().x;
}

double QtPrinterSurface::twips_per_device_y() const {
  return kTwipsPerInch / device_.logicalDpiY() / page_scale().y;
}

}  // namespace wulff
