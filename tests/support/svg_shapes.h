#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace wulff {

// What an SVG file written by Qt's QSvgGenerator draws, read back in millimetres on its sheet
// (origin at the top-left corner, y downwards) with every group's transform applied.
struct SvgShapes {
  struct Circle {
    QPointF centre;
    double radius = 0;
  };
  struct Text {
    QString text;
    QPointF origin;   // the left end of its baseline
    QString family;   // the first of its font families
    double size = 0;  // the font's em
  };
  std::vector<Circle> circles;
  std::vector<QPainterPath> strokes;  // paths, polylines, polygons and lines, in order
  std::vector<Text> texts;
};

// Nothing when the file cannot be read or holds what the reader does not know: a transform
// other than a matrix, a path command other than M, L, C and Z, a sheet not sized in
// millimetres.
std::optional<SvgShapes> read_svg_shapes(const QString& path);

}  // namespace wulff
