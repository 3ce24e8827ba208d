#include "qt/pages/page_painting.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTextItem>
#include <memory>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/printing/net_page.h"
#include "qt/export/page_export.h"
#include "qt/pages/page_sheet.h"
#include "qt/render/qt_picture.h"

namespace wulff {
namespace {

// One primitive as it reached the device: its points in device pixels and its pen width.
struct Primitive {
  char kind;  // 'l' lines, 'y' polyline, 'g' polygon, 'e' ellipse, 'p' path, 't' text, 'i' image
  std::vector<QPointF> points;
  double pen_width = 0;
  QString text;
};

// A paint engine that keeps every primitive in device pixels instead of drawing it.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<Primitive> primitives;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) transform_ = state.transform();
    if (state.state() & DirtyPen) pen_ = state.pen();
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) add('l', {lines[i].p1(), lines[i].p2()});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    add(mode == PolylineMode ? 'y' : 'g', {points, points + count});
  }
  void drawEllipse(const QRectF& rect) override { add('e', {rect.topLeft(), rect.bottomRight()}); }
  void drawPath(const QPainterPath& path) override {
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) points.push_back(path.elementAt(i));
    add('p', points);
  }
  void drawTextItem(const QPointF& position, const QTextItem& item) override {
    add('t', {position});
    primitives.back().text = item.text();
  }
  void drawImage(const QRectF& target, const QImage&, const QRectF&,
                 Qt::ImageConversionFlags) override {
    add('i', {target.topLeft(), target.bottomRight()});
  }
  void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override {
    add('i', {target.topLeft(), target.bottomRight()});
  }

 private:
  void add(char kind, std::vector<QPointF> points) {
    for (QPointF& point : points) point = transform_.map(point);
    primitives.push_back({kind, std::move(points), pen_.widthF() * transform_.m11(), {}});
  }
  QTransform transform_;
  QPen pen_;
};

// A page with the resolution and size of another device, which records instead of drawing.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(const QPaintDevice& like)
      : dpi_(like.logicalDpiX()), width_(like.width()), height_(like.height()) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Primitive>& primitives() const { return engine_.primitives; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return width_;
      case PdmHeight:
        return height_;
      case PdmWidthMM:
        return width_ * 254 / dpi_ / 10;
      case PdmHeightMM:
        return height_ * 254 / dpi_ / 10;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  int dpi_, width_, height_;
  mutable RecordingEngine engine_;
};

// The net page with the start-up picture and the heading, on any surface.
PageDrawer net_page() {
  return [](DrawingSurface& printer) {
    auto state = std::make_unique<StereoState>();
    state->ThinInterval = 15;  // fewer lines, the same kinds of calls
    state->ThickInterval = 30;
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QtPicture start_up(picture);
    draw_net_page(*state, printer, &start_up);
  };
}

struct DeviceCase {
  const char* name;
  QPaintDevice* device;
};

// The printer, the PDF writer, the SVG generator and the image each give the same primitives
// through the page function; mapped to inches on the sheet they land in the same places.
TEST(PaintPage, SamePrimitivesOnEveryDeviceDifferingOnlyByResolution) {
  const QPageLayout layout = export_page_layout(QPageSize::A4);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(layout);
  QBuffer pdf;
  QPdfWriter writer(&pdf);
  writer.setPageLayout(layout);
  QSvgGenerator svg;
  svg.setResolution(254);
  svg.setSize(layout.fullRectPixels(254).size());
  QImage image(page_image_size(layout, 300), QImage::Format_RGB32);
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  const DeviceCase cases[] = {
      {"printer", &printer}, {"PDF writer", &writer}, {"SVG", &svg}, {"image", &image}};

  std::vector<std::vector<Primitive>> on_paper;
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice recorder(*c.device);
    const QPointF origin = printable_origin_on(*c.device, layout);
    ASSERT_TRUE(paint_page_at(recorder, layout, origin, net_page()));
    const double dpi = c.device->logicalDpiX();
    // A paged device's pixels start at the printable area, the others' at the sheet's corner.
    const QPointF sheet_offset =
        origin.isNull() ? QPointF(layout.paintRectPixels(dpi).topLeft()) : QPointF();
    std::vector<Primitive> inches = recorder.primitives();
    for (Primitive& primitive : inches) {
      for (QPointF& point : primitive.points) point = (point + sheet_offset) / dpi;
      primitive.pen_width /= dpi;
    }
    on_paper.push_back(inches);
  }

  const std::vector<Primitive>& reference = on_paper[0];
  ASSERT_GT(reference.size(), 30u);  // the net's arcs and joined chains, the heading, the picture
  for (std::size_t d = 1; d < on_paper.size(); ++d) {
    SCOPED_TRACE(cases[d].name);
    ASSERT_EQ(on_paper[d].size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const Primitive& expected = reference[i];
      const Primitive& got = on_paper[d][i];
      ASSERT_EQ(got.kind, expected.kind) << i;
      ASSERT_EQ(got.text, expected.text) << i;
      ASSERT_EQ(got.points.size(), expected.points.size()) << i;
      if (got.kind != 't') {
        ASSERT_NEAR(got.pen_width, expected.pen_width, 1e-9) << i;
      }
      // A paged device starts its pixels at the printable area rounded to a whole pixel (1/1200
      // inch here). Text runs sit on the font's ascent and follow the runs before them, and the
      // font's size is rounded to whole device pixels (12 points at 254 dpi: 42 pixels, not
      // 42.3): up to a percent of the way along a line.
      const double tolerance = 0.5 / 1200 + 1e-9;
      for (std::size_t p = 0; p < got.points.size(); ++p) {
        const double text_slack = got.kind == 't' ? 0.01 + 0.01 * expected.points[p].x() : 0;
        ASSERT_NEAR(got.points[p].x(), expected.points[p].x(), tolerance + text_slack) << i;
        ASSERT_NEAR(got.points[p].y(), expected.points[p].y(), tolerance + text_slack) << i;
      }
    }
  }
  // The sheet's own corner: 10 points of margin, then the picture at (250, 400) twips.
  const auto picture = std::find_if(reference.begin(), reference.end(),
                                    [](const Primitive& p) { return p.kind == 'i'; });
  ASSERT_NE(picture, reference.end());
  EXPECT_NEAR(picture->points[0].x(), (200 + 250) / 1440.0, 0.5 / 1200);
  EXPECT_NEAR(picture->points[0].y(), (200 + 400) / 1440.0, 0.5 / 1200);
}

TEST(PaintPage, ReportsADeviceThatCannotBePaintedOn) {
  QImage none;
  bool drawn = false;
  EXPECT_FALSE(paint_page(none, QPageLayout(), [&](DrawingSurface&) { drawn = true; }));
  EXPECT_FALSE(drawn);
}

}  // namespace
}  // namespace wulff
