#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "core/base/drawing_surface.h"
#include "qt/render/line_chain.h"
#include "qt/render/surface_font.h"

namespace wulff {

// The picture's size in logical pixels: 9255 x 8295 twips at 15 twips a pixel.
inline constexpr QSize kPictureStereoPixels{617, 553};

// Persistent drawing on a transparent image at a device pixel ratio. What is drawn is kept as a
// list of figures since the last Cls and rendered into the image when the image is read, so the
// image exists only once something has been drawn, and a new ratio or size renders the same
// drawing afresh, sharp at the new resolution. Lines that join end to start are collected into
// one polyline, which keeps dash patterns running along a chain. Strokes one logical pixel wide
// go to HairlineStrips at any ratio, the rest to QPainter.
class QtPictureSurface : public DrawingSurface {
 public:
  explicit QtPictureSurface(qreal device_pixel_ratio, QSize logical_size = kPictureStereoPixels);
  ~QtPictureSurface() override = default;
  QtPictureSurface(const QtPictureSurface&) = delete;
  QtPictureSurface& operator=(const QtPictureSurface&) = delete;

  // The drawing so far, complete; a null image while nothing has been drawn since creation.
  const QImage& image();
  qreal device_pixel_ratio() const { return device_pixel_ratio_; }
  // The image is built again at the new ratio or size the next time it is read.
  void set_device_pixel_ratio(qreal device_pixel_ratio);
  void set_logical_size(QSize logical_size);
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
  // The figures, in twips.
  struct Polyline {
    Pen pen;
    QPolygonF points;
  };
  struct Round {  // a whole circle when `whole`, else the arc from start through span
    Pen pen;
    QPointF centre;
    double radius, start, span;
    bool whole;
  };
  struct Text {
    QColor colour;
    QFont font;
    QPointF baseline_start;  // logical pixels
    QString text;
  };
  struct Placed {
    QImage picture;
    QRectF bounds;
  };
  using Figure = std::variant<Polyline, Round, Text, Placed>;

  bool pen_draws() const;
  void add(Figure figure);
  void flush_line();
  void drop_image();
  void report_change();

  // Rendering into image_.
  static bool is_thin(const Figure& figure);
  void render_thin_run(bool clear);
  void render(const Figure& figure);
  void render(const Polyline& line);
  void render(const Round& round);
  void render(const Text& text);
  void render(const Placed& placed);
  QTransform twips_to_device() const;  // for thin strokes
  QPainter& painter_with(const Pen& pen);
  QPainter& open_painter();

  qreal device_pixel_ratio_;
  QSize logical_size_;
  std::vector<Figure> drawing_;
  std::size_t rendered_ = 0;  // figures of drawing_ already in image_
  bool image_stale_ = false;  // image_ holds figures that a Cls removed
  QImage image_;
  QPainter painter_;
  std::optional<Pen> painter_pen_;  // none when the painter holds some other pen
  LineChain pending_line_;          // twips
  SurfaceFont font_;
  std::function<void()> changed_;
  bool change_reported_ = false;
};

}  // namespace wulff
