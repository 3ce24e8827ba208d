#include "support/svg_shapes.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>

namespace wulff {
namespace {

// What a group hands down to what it holds.
struct Inherited {
  QTransform transform;  // to millimetres on the sheet
  QString family;
  double size = 0;  // user units
};

std::vector<double> numbers_in(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
  std::vector<double> numbers;
  for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
    numbers.push_back(match.captured().toDouble());
  }
  return numbers;
}

std::optional<QTransform> matrix_of(const QString& text) {
  static const QRegularExpression matrix(QStringLiteral(R"(^\s*matrix\(([^)]*)\)\s*$)"));
  const QRegularExpressionMatch match = matrix.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const std::vector<double> m = numbers_in(match.captured(1));
  if (m.size() != 6) return std::nullopt;
  return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// The path data Qt writes: absolute M, L, C and Z, coordinates separated by commas or blanks.
std::optional<QPainterPath> path_of(const QString& data) {
  static const QRegularExpression token(
      QStringLiteral(R"([A-Za-z]|[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
  QPainterPath path;
  QChar command;
  std::vector<double> values;
  const auto flush = [&]() -> bool {
    const size_t arity = command == u'C' ? 6 : command == u'Z' ? 0 : 2;
    if (arity == 0) {
      if (!values.empty()) return false;
      path.closeSubpath();
      return true;
    }
    if (values.empty() || values.size() % arity != 0) return false;
    for (size_t i = 0; i < values.size(); i += arity) {
      const double* v = values.data() + i;
      if (command == u'C') {
        path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
      } else if (command == u'M' && i == 0) {
        path.moveTo(v[0], v[1]);
      } else {
        path.lineTo(v[0], v[1]);
      }
    }
    return true;
  };
  for (const QRegularExpressionMatch& match : token.globalMatch(data)) {
    const QString text = match.captured();
    if (text.size() == 1 && text[0].isLetter()) {
      if (!command.isNull() && !flush()) return std::nullopt;
      command = text[0];
      if (!QStringLiteral("MLCZ").contains(command)) return std::nullopt;
      values.clear();
    } else {
      if (command.isNull()) return std::nullopt;
      values.push_back(text.toDouble());
    }
  }
  if (!command.isNull() && !flush()) return std::nullopt;
  return path;
}

QPainterPath polyline_of(const QString& points, bool closed) {
  const std::vector<double> v = numbers_in(points);
  QPainterPath path;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    if (i == 0) {
      path.moveTo(v[0], v[1]);
    } else {
      path.lineTo(v[i], v[i + 1]);
    }
  }
  if (closed) path.closeSubpath();
  return path;
}

double attribute(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1String(name)).toDouble();
}

// Millimetres per user unit, from the root's size and view box.
std::optional<double> millimetres_per_unit(const QXmlStreamAttributes& root) {
  const QString width = root.value(QLatin1String("width")).toString();
  const std::vector<double> view_box = numbers_in(root.value(QLatin1String("viewBox")).toString());
  if (!width.endsWith(QLatin1String("mm")) || view_box.size() != 4 || view_box[2] <= 0) {
    return std::nullopt;
  }
  return width.chopped(2).toDouble() / view_box[2];
}

QString first_family(const QString& families) {
  QString first = families.section(u',', 0, 0).trimmed();
  if (first.size() >= 2 && (first.front() == u'\'' || first.front() == u'"')) {
    first = first.mid(1, first.size() - 2);
  }
  return first;
}

// A group's or a text's own attributes over those it inherits.
std::optional<Inherited> own(const QXmlStreamAttributes& attributes, Inherited inherited) {
  if (attributes.hasAttribute(QLatin1String("transform"))) {
    const std::optional<QTransform> matrix =
        matrix_of(attributes.value(QLatin1String("transform")).toString());
    if (!matrix) return std::nullopt;
    inherited.transform = *matrix * inherited.transform;
  }
  if (attributes.hasAttribute(QLatin1String("font-family"))) {
    inherited.family = first_family(attributes.value(QLatin1String("font-family")).toString());
  }
  if (attributes.hasAttribute(QLatin1String("font-size"))) {
    inherited.size = attribute(attributes, "font-size");
  }
  return inherited;
}

}  // namespace

std::optional<SvgShapes> read_svg_shapes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader xml(&file);
  SvgShapes shapes;
  std::vector<Inherited> groups;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
      groups.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView name = xml.name();
    if (name == QLatin1String("svg")) {
      const std::optional<double> scale = millimetres_per_unit(a);
      if (!scale) return std::nullopt;
      groups.push_back(
          {.transform = QTransform::fromScale(*scale, *scale), .family = {}, .size = 0});
      continue;
    }
    if (groups.empty()) return std::nullopt;
    const std::optional<Inherited> here = own(a, groups.back());
    if (!here) return std::nullopt;
    const QTransform& to_sheet = here->transform;
    if (name == QLatin1String("g")) {
      groups.push_back(*here);
    } else if (name == QLatin1String("circle")) {
      const QPointF centre = to_sheet.map(QPointF(attribute(a, "cx"), attribute(a, "cy")));
      const double scale = std::sqrt(std::abs(to_sheet.determinant()));
      shapes.circles.push_back({.centre = centre, .radius = attribute(a, "r") * scale});
    } else if (name == QLatin1String("path")) {
      const std::optional<QPainterPath> stroke = path_of(a.value(QLatin1String("d")).toString());
      if (!stroke) return std::nullopt;
      shapes.strokes.push_back(to_sheet.map(*stroke));
    } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
      shapes.strokes.push_back(to_sheet.map(polyline_of(a.value(QLatin1String("points")).toString(),
                                                        name == QLatin1String("polygon"))));
    } else if (name == QLatin1String("line")) {
      QPainterPath line(QPointF(attribute(a, "x1"), attribute(a, "y1")));
      line.lineTo(attribute(a, "x2"), attribute(a, "y2"));
      shapes.strokes.push_back(to_sheet.map(line));
    } else if (name == QLatin1String("text")) {
      const QPointF origin = to_sheet.map(QPointF(attribute(a, "x"), attribute(a, "y")));
      const double scale = std::sqrt(std::abs(to_sheet.determinant()));
      shapes.texts.push_back({.text = xml.readElementText(QXmlStreamReader::IncludeChildElements),
                              .origin = origin,
                              .family = here->family,
                              .size = here->size * scale});
    }
  }
  if (xml.hasError()) return std::nullopt;
  return shapes;
}

}  // namespace wulff
