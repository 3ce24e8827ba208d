#include "qt/render/qt_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/wulffnet/palette.h"
#include "qt/render/program_fonts.h"

namespace wulff {

QColor palette_color(int index) {
  const PaletteColor& colour = kPalette[std::clamp<int>(index, 0, kPalette.size() - 1)];
  return QColor(colour.red, colour.green, colour.blue);
}

Qt::PenStyle qt_pen_style(int draw_style) {
  switch (draw_style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

QPen qt_pen(const Pen& pen) {
  QPen qpen(palette_color(pen.color));
  const Qt::PenStyle style = qt_pen_style(pen.style);
  qpen.setStyle(style);
  // Round ends join chained segments smoothly; dashes keep flat ends so the gaps stay open.
  qpen.setCapStyle(style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  return qpen;
}

double anticlockwise_span(double start, double end) {
  const double span = std::fmod(end - start, 2 * std::numbers::pi);
  return span <= 0 ? span + 2 * std::numbers::pi : span;
}

QPainterPath anticlockwise_arc(double x, double y, double r, double start, double end) {
  constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
  const double span = anticlockwise_span(start, end);
  const QRectF bounds(x - r, y - r, 2 * r, 2 * r);
  QPainterPath arc;
  arc.arcMoveTo(bounds, start * kDegreesPerRadian);
  arc.arcTo(bounds, start * kDegreesPerRadian, span * kDegreesPerRadian);
  return arc;
}

std::string default_font_family() { return program_fonts().gothic.toStdString(); }

QFont qt_font(const std::string& name, double points) {
  QFont font(family_for_font_name(name));
  if (points > 0) font.setPointSizeF(points);
  return font;
}

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace wulff
