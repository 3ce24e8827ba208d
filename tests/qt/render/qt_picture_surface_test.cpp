#include "qt/render/qt_picture_surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/wulffnet/draw_wulff_net.h"
#include "qt/widgets/picture_box.h"
#include "qt/widgets/window_drawing_layer.h"
#include "support/net_image.h"
#include "support/painter_reference.h"

namespace wulff {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPrimitiveRadiusPx = 4000.0 / 15;  // MapD 20: 200 * 20 twips

// Distance from `centre` of the farthest pixel with more than a trace of ink, whatever the
// direction.
double farthest_ink(const QImage& image, QPointF centre) {
  double farthest = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) < 32) continue;
      farthest = std::max(farthest, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
    }
  }
  return farthest;
}

bool is_blank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return false;
    }
  }
  return true;
}

// The net's centre, the twips point (4500, 4050), is the middle of pixel (300, 270).
QPointF net_centre(qreal device_pixel_ratio) { return QPointF(300.5, 270.5) * device_pixel_ratio; }

TEST(QtPictureSurfaceNet, PrimitiveCircleLandsAtEachPixelRatio) {
  for (const qreal dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr);
    const QImage net = default_net_image(dpr);
    EXPECT_EQ(net.size(), QSize(617, 553) * dpr);
    EXPECT_EQ(net.devicePixelRatio(), dpr);
    // The circle's pen is one screen pixel wide: its outer edge lies half a pixel out.
    const double outer_edge = (kPrimitiveRadiusPx + 0.5) * dpr;
    for (const double degrees : {20, 65, 110, 160, 200, 250, 290, 340}) {
      SCOPED_TRACE(degrees);
      EXPECT_NEAR(outermost_drawn(net, net_centre(dpr), degrees * kPi / 180), outer_edge, 1.0);
    }
    // Every arc is the part of its circle inside the primitive circle.
    EXPECT_LT(farthest_ink(net, net_centre(dpr)), outer_edge + 1.5);
    // The equator is one screen pixel thick and fully inked: dpr device rows.
    const int equator_row = static_cast<int>(270 * dpr);
    const int x = static_cast<int>(150 * dpr);
    EXPECT_EQ(qAlpha(net.pixel(x, equator_row - 1)), 0);
    for (int row = equator_row; row < equator_row + dpr; ++row) {
      EXPECT_EQ(net.pixel(x, row), qRgba(0, 0, 0, 255));
    }
    EXPECT_EQ(qAlpha(net.pixel(x, equator_row + static_cast<int>(dpr))), 0);
  }
}

// Sharp at the device resolution, and inked as QPainter inks the same net with a pen one logical
// pixel wide.
TEST(QtPictureSurfaceNet, AgreesWithQPainterAtEachPixelRatio) {
  const auto calls = default_screen_net();
  for (const qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(dpr);
    const QImage ours = default_net_image(dpr);
    QImage theirs = blank_picture(dpr, kPictureStereoPixels);
    draw_with_qpainter(theirs, calls);
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours.devicePixelRatio(), dpr);
    EXPECT_NEAR(ink(ours), ink(theirs), ink(theirs) * 0.1);
    EXPECT_TRUE(strongly_inked_near(ours, theirs));
    EXPECT_TRUE(strongly_inked_near(theirs, ours));
  }
}

TEST(QtPictureSurfaceNet, ThickLinesBlackThinLinesBrightGreen) {
  const QImage net = default_net_image(1);
  EXPECT_EQ(net.pixel(150, 270), qRgba(0, 0, 0, 255)) << "equator";
  EXPECT_EQ(net.pixel(300, 100), qRgba(0, 0, 0, 255)) << "central meridian";
  // The 2-degree meridian passes a few pixels right of the centre; pixel() is premultiplied.
  QRgb strongest = 0;
  for (int x = 302; x <= 307; ++x) {
    if (qAlpha(net.pixel(x, 200)) > qAlpha(strongest)) strongest = net.pixel(x, 200);
  }
  EXPECT_GE(qAlpha(strongest), 128);
  const QRgb colour = qUnpremultiply(strongest);
  EXPECT_LE(qRed(colour), 2);
  EXPECT_GE(qGreen(colour), 253);
  EXPECT_LE(qBlue(colour), 2);
}

struct ArcCase {
  std::string name;
  double start, end;
  double inked_at, blank_at;  // directions from the centre, radians anticlockwise
};

TEST(QtPictureSurface, ArcRunsAnticlockwiseFromStartToEnd) {
  const std::vector<ArcCase> cases{
      {"across zero", 7 * kPi / 4, kPi / 4, 0, kPi},
      {"upper half", 0.1, kPi - 0.1, kPi / 2, 3 * kPi / 2},
      {"long way round", kPi / 4, 7 * kPi / 4, kPi, 0},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    QtPictureSurface surface(1);
    surface.Arc(4500, 4050, 1500, c.start, c.end);
    const QImage& image = surface.image();
    const QPointF centre = net_centre(1);
    EXPECT_NEAR(outermost_drawn(image, centre, c.inked_at), 100, 1);
    EXPECT_EQ(outermost_drawn(image, centre, c.blank_at), 0);
  }
}

TEST(QtPictureSurface, DrawsNothingWithTransparentPenOrNoRadius) {
  const std::vector<std::pair<std::string, std::function<void(DrawingSurface&)>>> cases{
      {"transparent line", [](DrawingSurface& s) { s.Line(100, 100, 5000, 5000); }},
      {"transparent circle", [](DrawingSurface& s) { s.Circle(4500, 4050, 1000); }},
      {"transparent arc", [](DrawingSurface& s) { s.Arc(4500, 4050, 1000, 0, 3); }},
      {"zero radius", [](DrawingSurface& s) { s.Circle(4500, 4050, 0); }},
      {"negative radius arc", [](DrawingSurface& s) { s.Arc(4500, 4050, -20, 0, 3); }},
  };
  for (const auto& [name, draw] : cases) {
    SCOPED_TRACE(name);
    QtPictureSurface surface(1);
    if (name.starts_with("transparent")) surface.SetDrawStyle(5);
    draw(surface);
    EXPECT_TRUE(is_blank(surface.image()));
  }
  QtPictureSurface surface(1);
  surface.SetDrawStyle(5);
  surface.Line(0, 1500, 9000, 1500);
  surface.SetDrawStyle(0);
  surface.Line(0, 1500, 9000, 1500);
  EXPECT_EQ(qAlpha(surface.image().pixel(300, 100)), 255) << "a visible style draws again";
}

// Segments that join are drawn together; each keeps the pen it was drawn in.
TEST(QtPictureSurface, ChainedLinesKeepTheirPenAndDashPattern) {
  QtPictureSurface surface(1);
  surface.SetForeColor(12);
  surface.Line(0, 1500, 4500, 1500);
  surface.Line(4500, 1500, 9000, 1500);
  surface.SetForeColor(9);
  surface.Line(0, 3000, 9000, 3000);
  // Dashes of 4 pixels and gaps of 2 run on along a chain of 1-pixel segments.
  surface.SetDrawStyle(1);
  for (int x = 0; x < 9000; x += 15) surface.Line(x, 4500, x + 15, 4500);
  const QImage& image = surface.image();
  EXPECT_EQ(image.pixel(100, 100), qRgba(255, 0, 0, 255));
  EXPECT_EQ(image.pixel(500, 100), qRgba(255, 0, 0, 255));
  EXPECT_EQ(image.pixel(300, 200), qRgba(0, 0, 255, 255));
  int gaps = 0;
  for (int x = 10; x < 600; ++x) gaps += qAlpha(image.pixel(x, 300)) < 64;
  EXPECT_GT(gaps, 150);
  EXPECT_LT(gaps, 250);
}

TEST(QtPictureSurface, TextHangsFromTheCurrentPositionAndAdvancesInTwips) {
  QtPictureSurface surface(1);
  surface.SetFontSize(12);
  surface.SetCurrentPosition(1500, 1500);
  surface.Print({{std::string("WWW"), PrintSep::kSemicolon}});
  const QImage& image = surface.image();
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) >= 128) inked |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_NEAR(inked.left(), 100, 2);
  EXPECT_GE(inked.top(), 100);
  EXPECT_LE(inked.top(), 106);
  EXPECT_NEAR(surface.CurrentX() / 15, inked.right() + 1, 2);
  EXPECT_EQ(surface.CurrentY(), 1500);
  surface.Print({{std::string("A"), PrintSep::kNewLine}});
  EXPECT_EQ(surface.CurrentX(), 0);
  // A 12-point line is 16 pixels of type plus a little leading: 240 twips and up.
  EXPECT_GE(surface.CurrentY() - 1500, 240);
  EXPECT_LE(surface.CurrentY() - 1500, 360);
}

TEST(QtPictureSurface, HasNoImageUntilDrawnOn) {
  QtPictureSurface surface(2, QSize(100, 50));
  surface.Cls();
  EXPECT_TRUE(surface.image().isNull());
  surface.Line(0, 0, 1500, 0);
  EXPECT_EQ(surface.image().size(), QSize(200, 100));
}

// A new ratio or size renders the same figures again: the net at ratio 2 after ratio 1 is the
// net drawn at ratio 2, and what lay beyond the old edge shows once the picture grows.
TEST(QtPictureSurface, RendersTheDrawingAfreshAtANewRatioOrSize) {
  QtPictureSurface surface(1);
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &surface;
  state->OutDev = OutDevice::ds;
  draw_wulff_net(*state);
  surface.SetCurrentPosition(1500, 1500);
  surface.Print({{std::string("WWW")}});
  surface.image();
  surface.set_device_pixel_ratio(2);
  const QImage again = surface.image();
  EXPECT_EQ(again.devicePixelRatio(), 2);

  QtPictureSurface fresh(2);
  state->PictureStereo = &fresh;
  draw_wulff_net(*state);
  fresh.SetCurrentPosition(1500, 1500);
  fresh.Print({{std::string("WWW")}});
  EXPECT_EQ(again, fresh.image());

  QtPictureSurface small(1, QSize(100, 100));
  small.Line(3000, 750, 3000, 1200);  // x = 200 px, beyond the edge
  small.image();
  small.set_logical_size(QSize(300, 100));
  EXPECT_EQ(small.image().pixel(200, 60), qRgba(0, 0, 0, 255));
}

TEST(QtPictureSurface, ClsRemovesWhatWasRenderedBefore) {
  QtPictureSurface surface(1);
  surface.Line(0, 1500, 9000, 1500);
  EXPECT_EQ(qAlpha(surface.image().pixel(300, 100)), 255);
  surface.Cls();
  surface.Line(0, 3000, 9000, 3000);
  const QImage& image = surface.image();
  EXPECT_EQ(qAlpha(image.pixel(300, 100)), 0);
  EXPECT_EQ(qAlpha(image.pixel(300, 200)), 255);
}

TEST(QtPictureSurface, ReportsAChangeOnceUntilTheImageIsRead) {
  QtPictureSurface surface(1);
  int reports = 0;
  surface.set_changed_callback([&reports] { ++reports; });
  surface.Line(0, 0, 1500, 1500);
  surface.Circle(4500, 4050, 300);
  EXPECT_EQ(reports, 1);
  surface.image();
  surface.Cls();
  EXPECT_EQ(reports, 2);
}

QImage solid_image(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

TEST(PictureBox, ClsRemovesTheDrawingButKeepsTheBackground) {
  PictureBox box;
  EXPECT_EQ(box.size(), QSize(617, 553));
  box.set_background(solid_image(QSize(40, 40), Qt::red));
  box.surface().Line(0, 1500, 9000, 1500);
  QImage shown = box.grab().toImage();
  EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(300, 100), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(300, 300), qRgb(255, 255, 255));

  box.surface().Cls();
  shown = box.grab().toImage();
  EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(300, 100), qRgb(255, 255, 255));
}

// The window's own drawing takes no pixels until something is drawn, and then as many as the
// window has, whatever the screen.
TEST(WindowDrawingLayer, HasNoImageUntilDrawnOnThenTheWindowsSize) {
  QWidget window;
  window.resize(300, 200);
  WindowDrawingLayer layer(&window);
  layer.grab();
  EXPECT_TRUE(layer.surface().image().isNull());
  layer.surface().Line(0, 1500, 9000, 1500);
  layer.grab();
  EXPECT_EQ(layer.surface().image().size(), QSize(300, 200));
  layer.setGeometry(0, 0, 400, 250);  // as the window does when it is resized
  layer.grab();
  const QImage& grown = layer.surface().image();
  EXPECT_EQ(grown.size(), QSize(400, 250));
  EXPECT_EQ(grown.pixel(350, 100), qRgba(0, 0, 0, 255)) << "the line beyond the old edge";
}

TEST(PictureBox, MouseDownGivesTheButtonsPositionInTwips) {
  PictureBox box;
  std::vector<QPointF> presses;
  QObject::connect(&box, &PictureBox::mouseDown,
                   [&presses](double x, double y) { presses.emplace_back(x, y); });
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.5, 20), QPointF(10.5, 20), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
  }
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0], QPointF(157.5, 300));
  EXPECT_EQ(presses[1], QPointF(157.5, 300));
}

}  // namespace
}  // namespace wulff
