#include "printing/qt_printer_surface.h"

#include <QFontMetricsF>
#include <QString>

#include "mainwindow/qt_pen.h"
#include "mainwindow/qt_picture.h"

namespace wulff {
namespace {

constexpr double kTwipsPerInch = 1440;

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPrinterSurface::QtPrinterSurface(QPaintDevice& device, QPointF printable_origin)
    : DrawingSurface(kDefaultFontPoints, default_font_family()),
      device_(device),
      twips_to_device_(QTransform::fromTranslate(printable_origin.x(), printable_origin.y()) *
                       QTransform::fromScale(device.logicalDpiX() / kTwipsPerInch,
                                             device.logicalDpiY() / kTwipsPerInch)),
      font_(qt_font(font_name(), font_size())),
      ok_(painter_.begin(&device)) {
  if (!ok_) return;
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setBrush(Qt::NoBrush);
  painter_.setWorldTransform(twips_to_device_);
  pen_changed();
}

QtPrinterSurface::~QtPrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

void QtPrinterSurface::draw_line(double x1, double y1, double x2, double y2) {
  if (can_stroke()) painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPrinterSurface::draw_circle(double x, double y, double r) {
  if (can_stroke() && r > 0) painter_.drawEllipse(QPointF(x, y), r, r);
}

void QtPrinterSurface::draw_arc(double x, double y, double r, double start, double end) {
  if (!can_stroke() || r <= 0) return;
  painter_.drawPath(anticlockwise_arc(x, y, r, start, end));
}

void QtPrinterSurface::draw_text(double x, double y, std::string_view text) {
  if (!painter_.isActive()) return;
  // Text goes in device units: under the twips scale the font would shrink with it.
  const QFontMetricsF metrics(font_, &device_);
  painter_.resetTransform();
  painter_.setPen(palette_color(pen().color));
  painter_.setFont(font_);
  painter_.drawText(twips_to_device_.map(QPointF(x, y)) + QPointF(0, metrics.ascent()),
                    qt_text(text));
  painter_.setWorldTransform(twips_to_device_);
  pen_changed();
}

void QtPrinterSurface::draw_picture(const Picture& picture, double x, double y) {
  const auto* qt_picture = dynamic_cast<const QtPicture*>(&picture);
  if (!painter_.isActive() || qt_picture == nullptr) return;
  painter_.drawImage(QRectF(x, y, picture.width_twips(), picture.height_twips()),
                     qt_picture->image());
}

void QtPrinterSurface::end_doc() {
  if (painter_.isActive()) ok_ = painter_.end();
}

double QtPrinterSurface::text_width(std::string_view text) const {
  return QFontMetricsF(font_, &device_).horizontalAdvance(qt_text(text)) * twips_per_device_x();
}

double QtPrinterSurface::line_height() const {
  return QFontMetricsF(font_, &device_).lineSpacing() * twips_per_device_y();
}

// The print zones are measured in the font's average character width.
double QtPrinterSurface::zone_char_width() const {
  return QFontMetricsF(font_, &device_).averageCharWidth() * twips_per_device_x();
}

void QtPrinterSurface::pen_changed() {
  if (!painter_.isActive()) return;
  QPen qpen = qt_pen(pen());
  qpen.setWidthF(pen().width * kTwipsPerInch / kPrinterPixelsPerInch);
  painter_.setPen(qpen);
}

void QtPrinterSurface::font_changed() { font_ = qt_font(font_name(), font_size()); }

bool QtPrinterSurface::can_stroke() const {
  return painter_.isActive() && qt_pen_style(pen().style) != Qt::NoPen;
}

double QtPrinterSurface::twips_per_device_x() const {
  return kTwipsPerInch / device_.logicalDpiX();
}

double QtPrinterSurface::twips_per_device_y() const {
  return kTwipsPerInch / device_.logicalDpiY();
}

}  // namespace wulff
