#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSize>
#include <QTransform>
#include <functional>
#include <optional>

#include "mainwindow/drawing_surface.h"
#include "mainwindow/hairline_painter.h"

namespace wulff {

// The picture's size in logical pixels: 9255 x 8295 twips at 15 twips a pixel.
inline constexpr QSize kPictureStereoPixels{617, 553};

// Persistent drawing on a transparent image of the picture's size, at a given device pixel
// ratio. Lines that join end to start are collected and drawn as one polyline, which keeps dash
// patterns running along a chain; the collected line and the open painter are finished whenever
// the image is read. Strokes one device pixel wide go to a HairlinePainter, the rest to QPainter.
class QtPictureSurface : public DrawingSurface {
 public:
  explicit QtPictureSurface(qreal device_pixel_ratio, QSize logical_size = kPictureStereoPixels);
  ~QtPictureSurface() override;
  QtPictureSurface(const QtPictureSurface&) = delete;
  QtPictureSurface& operator=(const QtPictureSurface&) = delete;

  // The drawing so far, complete.
  const QImage& image();
  // Called when the image changes after it was last read, so a widget can schedule a repaint.
  void set_changed_callback(std::function<void()> callback);

 protected:
  void clear() override;
  void draw_line(double x1, double y1, double x2, double y2) override;
  void draw_circle(double x, double y, double r) override;
  void draw_arc(double x, double y, double r, double start, double end) override;
  void draw_text(double x, double y, std::string_view text) override;
  void draw_picture(const Picture& picture, double x, double y) override;
  void end_doc() override {}  // a picture has no document to end
  double text_width(std::string_view text) const override;
  double line_height() const override;
  double zone_char_width() const override;
  void pen_changed() override;
  void font_changed() override;

 private:
  bool pen_draws() const;
  // Whether strokes in `pen` are one device pixel wide.
  bool is_hairline(const Pen& pen) const;
  HairlinePainter hairline_painter(const Pen& pen);
  // The painter, open (with the twips transform for strokes) and holding `pen`.
  QPainter& open_painter();
  QPainter& painter_with(const Pen& pen);
  void flush_line();
  void report_change();

  QImage image_;
  QTransform twips_to_device_;  // for the HairlinePainter, which works in device pixels
  QPainter painter_;
  std::optional<Pen> painter_pen_;  // none when the painter holds some other pen
  QPolygonF pending_line_;          // twips
  Pen pending_pen_;
  QFont font_;
  QFontMetricsF metrics_;
  std::function<void()> changed_;
  bool change_reported_ = false;
};

}  // namespace wulff
