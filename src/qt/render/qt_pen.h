#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <string>
#include <string_view>

#include "core/base/drawing_surface.h"

// What both Qt surfaces draw with: pens, fonts and arcs.
namespace wulff {

// Both Qt surfaces start in the program's Gothic at this size.
inline constexpr double kDefaultFontPoints = 9;

// Colour of a palette index; an index outside 0..15 takes the nearest end of the palette.
QColor palette_color(int index);

// Qt's line style for a DrawStyle value: 0 and 6 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 nothing drawn. Other values draw solid.
Qt::PenStyle qt_pen_style(int draw_style);

// Colour, style, caps and joins of a surface pen; the width is the device's to set.
QPen qt_pen(const Pen& pen);

// The program's Gothic, the surfaces' font name until one is set.
std::string default_font_family();

// The angle from start anticlockwise to end, radians in (0, 2 pi]: equal ends make a whole turn.
double anticlockwise_span(double start, double end);

// The arc of the circle about (x, y) with radius r from start anticlockwise (as seen on the page)
// to end, radians; equal ends make the whole circle. Coordinates are y-down, as the painter's.
QPainterPath anticlockwise_arc(double x, double y, double r, double start, double end);

// A font by name at a size in points: a Windows Mincho name gives the program's Mincho, and the
// platform substitutes any other missing family.
QFont qt_font(const std::string& name, double points);

// Text of the drawing procedures, which is UTF-8, as Qt's string.
QString qt_text(std::string_view text);

}  // namespace wulff
