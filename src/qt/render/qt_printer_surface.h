#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QTransform>
#include <optional>

#include "core/base/drawing_surface.h"
#include "qt/render/line_chain.h"
#include "qt/render/surface_font.h"

namespace wulff {

// Pen widths on paper count in nominal printer pixels of 1/300 inch, whatever the device's
// resolution, so a width of 3 is 0.254 mm on a 600 dpi printer and in a 1200 dpi PDF alike.
inline constexpr double kPrinterPixelsPerInch = 300;

// Drawing on a printer page (or any paint device, for tests), in twips from the top-left of the
// printable area. The painter begins when the surface is made and ends with the document;
// drawing after that does nothing.
class QtPrinterSurface : public DrawingSurface {
 public:
  // For a QPrinter the painter's origin is the printable area's top-left (fullPage false).
  // printable_origin: where that top-left lies on the device, in twips from the device's origin;
  // for devices that cover the whole sheet, such as an image of the page.
  explicit QtPrinterSurface(QPaintDevice& device, QPointF printable_origin = {});
  ~QtPrinterSurface() override;  // ends a document that was never ended
  QtPrinterSurface(const QtPrinterSurface&) = delete;
  QtPrinterSurface& operator=(const QtPrinterSurface&) = delete;

  // False when the painter could not begin or the document could not be finished.
  bool ok() const { return ok_; }

 protected:
  void clear() override {}  // what is on paper stays there
  void draw_line(double x1, double y1, double x2, double y2) override;
  void draw_circle(double x, double y, double r) override;
  void draw_arc(double x, double y, double r, double start, double end) override;
  void draw_text(double x, double y, std::string_view text) override;
  void draw_picture(const Picture& picture, double x, double y) override;
  void end_doc() override;
  double text_width(std::string_view text) const override;
  double line_height() const override;
  double zone_char_width() const override;
  void pen_changed() override;
  void font_changed() override;
  void page_scale_changed() override;

 private:
  bool can_stroke() const;
  // The painter holding `pen`, with the collected line drawn first.
  QPainter& stroking_painter(const Pen& pen);
  void flush_line();
  double twips_per_device_x() const;
  double twips_per_device_y() const;

  QPaintDevice& device_;
  QPainter painter_;
  const QTransform unscaled_twips_to_device_;
  QTransform twips_to_device_;      // with the page's scale
  std::optional<Pen> painter_pen_;  // none when the painter holds some other pen
  LineChain pending_line_;          // twips
  SurfaceFont font_;
  bool ok_;
};

}  // namespace wulff
