#include "support/stereogram_figure_reading.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace wulff {
namespace {

constexpr double kDotRadius = 0.4;  // millimetres
constexpr double kSquareSide = 0.9;
// Drawn to a thousandth of a millimetre and written to Qt's six digits, a marker's measures
// come out well within this.
constexpr double kSizeTolerance = 0.01;
// How far, in label heights, a reader looks from a label for its marker: just beside it or
// at the end of a leader line two or three heights long.
constexpr double kReachInHeights = 3;
// The metrics of a label's font are taken at this pixel size, where hinting moves nothing.
constexpr int kMeasuringPixels = 1000;

std::vector<QLineF> straight_segments(const std::vector<QPainterPath>& strokes) {
  std::vector<QLineF> segments;
  for (const QPainterPath& stroke : strokes) {
    QPointF current;
    for (int i = 0; i < stroke.elementCount(); ++i) {
      const QPainterPath::Element e = stroke.elementAt(i);
      if (e.isLineTo()) segments.emplace_back(current, QPointF(e));
      if (e.isCurveTo()) i += 2;  // its two control points; the end follows
      current = stroke.elementAt(i);
    }
  }
  return segments;
}

bool horizontal(const QLineF& line) { return std::abs(line.dy()) < kSizeTolerance / 10; }
bool vertical(const QLineF& line) { return std::abs(line.dx()) < kSizeTolerance / 10; }

bool near(const QPointF& p, const QPointF& q) { return QLineF(p, q).length() < kSizeTolerance; }

// The centres of the squares: a top and a bottom side with a side at the left and the right.
std::vector<QPointF> square_centres(const std::vector<QLineF>& segments) {
  std::vector<QLineF> sides;
  for (const QLineF& s : segments) {
    if ((horizontal(s) || vertical(s)) && std::abs(s.length() - kSquareSide) < kSizeTolerance) {
      sides.push_back(s);
    }
  }
  const auto has_side = [&](const QPointF& middle) {
    return std::any_of(sides.begin(), sides.end(),
                       [&](const QLineF& s) { return near(s.center(), middle); });
  };
  std::vector<QPointF> centres;
  for (const QLineF& top : sides) {
    if (!horizontal(top)) continue;
    const QPointF centre = top.center() + QPointF(0, kSquareSide / 2);
    const double h = kSquareSide / 2;
    if (has_side(centre + QPointF(0, h)) && has_side(centre + QPointF(-h, 0)) &&
        has_side(centre + QPointF(h, 0))) {
      centres.push_back(centre);
    }
  }
  return centres;
}

struct Box {
  double left, top, right, bottom;
  double distance_to(const QPointF& p) const {
    return std::hypot(std::max({left - p.x(), 0.0, p.x() - right}),
                      std::max({top - p.y(), 0.0, p.y() - bottom}));
  }
};

// A label's box and indices, its overbars found among the horizontal segments over its digits.
struct ReadLabel {
  QChar bracket;
  std::vector<int> indices;
  Box box;
};

std::optional<ReadLabel> read_label(const SvgShapes::Text& text,
                                    const std::vector<QLineF>& segments, QString& problem) {
  static const QRegularExpression label(QStringLiteral(R"(^([(\[])([0-9 ]+)([)\]])$)"));
  const QRegularExpressionMatch match = label.match(text.text);
  if (!match.hasMatch()) return std::nullopt;
  if (match.captured(2).contains(u' ')) {
    problem = QStringLiteral("the label %1 has indices of two digits").arg(text.text);
    return std::nullopt;
  }
  QFont font(text.family);
  font.setPixelSize(kMeasuringPixels);
  const QFontMetricsF metrics(font);
  const double scale = text.size / kMeasuringPixels;
  const auto x_after = [&](qsizetype characters) {
    return text.origin.x() + metrics.horizontalAdvance(text.text.left(characters)) * scale;
  };
  ReadLabel read{.bracket = match.captured(1)[0],
                 .indices = {},
                 .box = {.left = text.origin.x(),
                         .top = text.origin.y() - metrics.ascent() * scale,
                         .right = x_after(text.text.size()),
                         .bottom = text.origin.y() + metrics.descent() * scale}};
  const QString digits = match.captured(2);
  for (const QChar digit : digits) read.indices.push_back(digit.digitValue());
  for (const QLineF& s : segments) {
    const double middle = s.center().x();
    if (!horizontal(s) || s.y1() < read.box.top || s.y1() > text.origin.y() ||
        std::min(s.x1(), s.x2()) < read.box.left || std::max(s.x1(), s.x2()) > read.box.right) {
      continue;
    }
    // The digit under the bar; the bracket is character 0.
    qsizetype under = 0;
    while (under < digits.size() && !(middle > x_after(under + 1) && middle < x_after(under + 2))) {
      ++under;
    }
    if (under == digits.size()) {
      problem = QStringLiteral("a line over the label %1 bars no digit").arg(text.text);
      return std::nullopt;
    }
    read.indices[static_cast<size_t>(under)] *= -1;
  }
  return read;
}

}  // namespace

const FigureReading::LabelledPole* FigureReading::find(QChar bracket,
                                                       const std::vector<int>& indices) const {
  const LabelledPole* found = nullptr;
  for (const LabelledPole& pole : poles) {
    if (pole.bracket != bracket || pole.indices != indices) continue;
    if (found) return nullptr;
    found = &pole;
  }
  return found;
}

FigureReading read_stereogram_figure(const SvgShapes& svg) {
  FigureReading figure;
  std::vector<QPointF> dots;
  for (const SvgShapes::Circle& circle : svg.circles) {
    if (circle.radius > figure.radius) {
      figure.radius = circle.radius;
      figure.centre = circle.centre;
    }
    if (std::abs(circle.radius - kDotRadius) < kSizeTolerance) dots.push_back(circle.centre);
  }
  const std::vector<QLineF> segments = straight_segments(svg.strokes);
  const std::vector<QPointF> squares = square_centres(segments);
  for (const SvgShapes::Text& text : svg.texts) {
    const std::optional<ReadLabel> label = read_label(text, segments, figure.problem);
    if (!figure.problem.isEmpty()) return figure;
    if (!label) continue;
    const double reach = kReachInHeights * (label->box.bottom - label->box.top);
    const std::vector<QPointF>& markers = label->bracket == u'(' ? dots : squares;
    std::vector<QPointF> within;
    for (const QPointF& marker : markers) {
      if (label->box.distance_to(marker) <= reach) within.push_back(marker);
    }
    if (within.size() != 1) {
      figure.problem = QStringLiteral("the label %1 has %2 markers within reach")
                           .arg(text.text)
                           .arg(within.size());
      return figure;
    }
    figure.poles.push_back(
        {.bracket = label->bracket, .indices = label->indices, .marker = within.front()});
  }
  return figure;
}

}  // namespace wulff
