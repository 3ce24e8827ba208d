#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "support/svg_shapes.h"

namespace wulff {

// A stereogram figure read back from its SVG as a reader reads the printed figure: the primitive
// circle, the poles' markers (a dot of radius 0.4 mm for a plane, a square of side 0.9 mm for a
// direction), and the labels, each read with its overbars and joined to the one marker of its
// kind within its reach. In millimetres on the sheet, y downwards.
struct FigureReading {
  struct LabelledPole {
    QChar bracket;             // '(' a plane, '[' a direction
    std::vector<int> indices;  // as the label writes them, a barred digit negative
    QPointF marker;            // the centre of the marker the label names
  };
  QPointF centre;  // the primitive circle's
  double radius = 0;
  std::vector<LabelledPole> poles;
  QString problem;  // empty when the figure was read

  // The pole whose label is `bracket` and `indices`; null when no label or more than one reads so.
  const LabelledPole* find(QChar bracket, const std::vector<int>& indices) const;
};

// Labels are read in their font (the text's family, measured by the platform) with one-digit
// indices only: a figure whose labels have two-digit indices, or a label with no marker or two
// within reach, gives a problem.
FigureReading read_stereogram_figure(const SvgShapes& svg);

}  // namespace wulff
