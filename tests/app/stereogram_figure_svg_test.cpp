// The stereogram figure measured as a reader measures the printed one: from the SVG file the
// command line writes, each pole found by its label, the projection undone, and the angle
// between two poles compared with the angle the International Tables' formulas give.

#include <gtest/gtest.h>

#include <QLineF>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "support/program_locale.h"
#include "support/stereogram_figure_reading.h"
#include "support/svg_shapes.h"

namespace wulff {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kRadius = 100;  // millimetres: the primitive of a 20 cm figure
// The markers are drawn to well within 0.01 mm, which would move a pole by 0.012° at most.
constexpr double kAngleTolerance = 0.02;     // degrees
constexpr double kPositionTolerance = 0.05;  // millimetres
// A zone's chords keep to its circle within 0.0013 mm, and the published measures below are
// given to 10⁻⁴ R.
constexpr double kZoneTolerance = 0.01;  // millimetres

class StereogramFigureSvg : public testing::Test {
 protected:
  // The figure `wulffnet --export figure.svg --stereogram-figure --diameter 20 ...` writes.
  std::optional<SvgShapes> export_figure(const QStringList& options) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    set_program_locale(environment);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(
        WULFFNET_PROGRAM,
        QStringList{"--export", "figure.svg", "--stereogram-figure", "--diameter", "20"} + options);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
      ADD_FAILURE() << program.readAllStandardError().toStdString();
      return std::nullopt;
    }
    return read_svg_shapes(dir.filePath(QStringLiteral("figure.svg")));
  }

  QTemporaryDir dir;
};

// A point of the figure taken back to the unit sphere: r = R tan(θ/2) from the centre, θ from
// the pole at the centre; the azimuth as drawn, y upwards.
struct SpherePoint {
  double x, y, z;
};

SpherePoint on_sphere(const FigureReading& figure, const QPointF& marker) {
  const double dx = marker.x() - figure.centre.x();
  const double dy = figure.centre.y() - marker.y();
  const double theta = 2 * std::atan(std::hypot(dx, dy) / figure.radius);
  const double phi = std::atan2(dy, dx);
  return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

double degrees_between(const SpherePoint& p, const SpherePoint& q) {
  return std::acos(std::clamp(p.x * q.x + p.y * q.y + p.z * q.z, -1.0, 1.0)) / kDegree;
}

// A pole as its label writes it: a plane (hkl), (hkil) or a direction [uvw].
struct Label {
  char bracket;
  std::vector<int> indices;
};

std::string text_of(const Label& label) {
  std::string text(1, label.bracket);
  for (const int index : label.indices) {
    text += (index < 0 ? "-" : "") + std::to_string(std::abs(index));
  }
  return text + (label.bracket == '(' ? ")" : "]");
}

struct AngleCase {
  const char* name;
  QStringList figure;  // the crystal, the centre, what is shown
  Label p, q;
  bool p_at_centre;  // the --direction pole
  double published;  // p∧q, degrees
};

// Index range 2, the poles with h² + k² + l² ≤ 4: few enough, and far enough apart, that every
// label lies within reach of its own marker only.
const QStringList kCubic{"--cell", "1,1,1,90,90,90", "--index", "2"};
const QStringList kHexagonal{"--cell", "1,1,1.633,90,90,120", "--index", "2"};
const QStringList kMonoclinic{"--cell", "5,6,7,90,105,90", "--index", "2"};
const QStringList kRhombohedral{"--cell", "1,1,1,60,60,60", "--index", "2"};

const AngleCase kAngleCases[] = {
    // Cubic: cos φ = (h1h2 + k1k2 + l1l2) / √((h1² + k1² + l1²)(h2² + k2² + l2²)).
    // cos φ = 1/√3.
    {"cubic (100)∧(111)",
     kCubic + QStringList{"--direction", "1,0,0"},
     {'(', {1, 0, 0}},
     {'(', {1, 1, 1}},
     true,
     54.7356},
    // cos φ = 2/√6.
    {"cubic (110)∧(111)",
     kCubic + QStringList{"--direction", "1,1,0"},
     {'(', {1, 1, 0}},
     {'(', {1, 1, 1}},
     true,
     35.2644},
    // cos φ = 1/3.
    {"cubic (111)∧(1̄11)",
     kCubic + QStringList{"--direction", "1,1,1"},
     {'(', {1, 1, 1}},
     {'(', {-1, 1, 1}},
     true,
     70.5288},
    // Hexagonal: cos φ = [h1h2 + k1k2 + ½(h1k2 + h2k1) + ¾(a/c)² l1l2] / √(…): ½ for (100) and
    // (010), whatever c/a.
    {"hexagonal (10̄10)∧(01̄10)",
     kHexagonal + QStringList{"--direction", "1,0,0"},
     {'(', {1, 0, -1, 0}},
     {'(', {0, 1, -1, 0}},
     true,
     60},
    // The same formula for (001) and (101): tan φ = 2c / (√3 a), at c/a = 1.633.
    {"hexagonal (0001)∧(10̄11)",
     kHexagonal + QStringList{"--direction", "0,0,1"},
     {'(', {0, 0, 0, 1}},
     {'(', {1, 0, -1, 1}},
     true,
     62.0617},
    // Monoclinic: a* and c* make β* = 180° − β, here β = 105°.
    {"monoclinic (100)∧(001)",
     kMonoclinic + QStringList{"--direction", "1,0,0"},
     {'(', {1, 0, 0}},
     {'(', {0, 0, 1}},
     true,
     75},
    // The edges a and c make β. They lie 105° apart, so the centre is the pole of (101), which
    // lies between them within 90° of both.
    {"monoclinic [100]∧[001]",
     kMonoclinic + QStringList{"--direction", "1,0,1", "--directions"},
     {'[', {1, 0, 0}},
     {'[', {0, 0, 1}},
     false,
     105},
    // Rhombohedral: cos α* = (cos²α − cos α) / sin²α = −1/3 at α = 60°. The poles lie 109.47°
    // apart, so the centre is the pole of (110), which bisects them.
    {"rhombohedral (100)∧(010)",
     kRhombohedral + QStringList{"--direction", "1,1,0"},
     {'(', {1, 0, 0}},
     {'(', {0, 1, 0}},
     false,
     109.4712},
};

TEST_F(StereogramFigureSvg, PolesReadFromTheFileKeepThePublishedAnglesBetweenThem) {
  for (const AngleCase& c : kAngleCases) {
    SCOPED_TRACE(c.name);
    const std::optional<SvgShapes> svg = export_figure(c.figure);
    ASSERT_TRUE(svg);
    const FigureReading figure = read_stereogram_figure(*svg);
    ASSERT_TRUE(figure.problem.isEmpty()) << figure.problem.toStdString();
    EXPECT_NEAR(figure.radius, kRadius, kPositionTolerance);
    const FigureReading::LabelledPole* p = figure.find(QChar(c.p.bracket), c.p.indices);
    const FigureReading::LabelledPole* q = figure.find(QChar(c.q.bracket), c.q.indices);
    ASSERT_TRUE(p) << "no single label " << text_of(c.p);
    ASSERT_TRUE(q) << "no single label " << text_of(c.q);
    EXPECT_NEAR(degrees_between(on_sphere(figure, p->marker), on_sphere(figure, q->marker)),
                c.published, kAngleTolerance);
    if (c.p_at_centre) {
      // Each pole at R tan(θ/2) from the centre, θ its angle from the centre pole.
      EXPECT_NEAR(QLineF(figure.centre, p->marker).length(), 0, kPositionTolerance);
      EXPECT_NEAR(QLineF(figure.centre, q->marker).length(),
                  kRadius * std::tan(c.published * kDegree / 2), kPositionTolerance);
    }
  }
}

struct Circle {
  QPointF centre;
  double radius = 0;
};

// The circle nearest the points in the least-squares sense of x² + y² + Dx + Ey + F = 0, solved
// about their mean for a well-conditioned system.
Circle fitted_circle(const std::vector<QPointF>& points) {
  QPointF mean;
  for (const QPointF& p : points) mean += p / static_cast<double>(points.size());
  // Normal equations of the rows (x, y, 1) against -(x² + y²).
  double a[3][4] = {};
  for (const QPointF& p : points) {
    const double row[3] = {p.x() - mean.x(), p.y() - mean.y(), 1};
    const double right = -(row[0] * row[0] + row[1] * row[1]);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] += row[i] * row[j];
      a[i][3] += row[i] * right;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int k = i + 1; k < 3; ++k) {
      const double factor = a[k][i] / a[i][i];
      for (int j = i; j < 4; ++j) a[k][j] -= factor * a[i][j];
    }
  }
  double solution[3];
  for (int i = 2; i >= 0; --i) {
    double sum = a[i][3];
    for (int j = i + 1; j < 3; ++j) sum -= a[i][j] * solution[j];
    solution[i] = sum / a[i][i];
  }
  const QPointF centre(-solution[0] / 2, -solution[1] / 2);
  return {.centre = centre + mean,
          .radius = std::sqrt(QPointF::dotProduct(centre, centre) - solution[2])};
}

// The vertices of the longest stroke: in a figure without the net and the engine's zone circles,
// the chosen zone's chain of chords; the bars, leaders and squares have two to five.
std::vector<QPointF> longest_stroke(const std::vector<QPainterPath>& strokes) {
  std::vector<QPointF> points;
  for (const QPainterPath& stroke : strokes) {
    if (stroke.elementCount() <= static_cast<int>(points.size())) continue;
    points.clear();
    for (int i = 0; i < stroke.elementCount(); ++i) points.push_back(stroke.elementAt(i));
  }
  return points;
}

// The zone [111] in the cubic figure about (001): its axis lies θ = 54.7356° from the centre, and
// the published tan θ = √2 and 1/cos θ = √3 put the zone's circle 1.4142 R from the centre,
// towards the axis' pole, with the radius 1.7321 R. The poles of its planes lie on it.
TEST_F(StereogramFigureSvg, AChosenZoneIsTheCircleOfItsAxis) {
  const std::optional<SvgShapes> svg =
      export_figure(kCubic + QStringList{"--direction", "0,0,1", "--zone", "1,1,1"});
  ASSERT_TRUE(svg);
  const FigureReading figure = read_stereogram_figure(*svg);
  ASSERT_TRUE(figure.problem.isEmpty()) << figure.problem.toStdString();
  const std::vector<QPointF> points = longest_stroke(svg->strokes);
  ASSERT_GE(points.size(), 50u);
  const Circle zone = fitted_circle(points);
  for (const QPointF& p : points) {
    EXPECT_NEAR(QLineF(zone.centre, p).length(), zone.radius, kZoneTolerance);
    EXPECT_LE(QLineF(figure.centre, p).length(), kRadius + kZoneTolerance) << "inside";
  }
  EXPECT_NEAR(QLineF(figure.centre, points.front()).length(), kRadius, kZoneTolerance)
      << "on the rim";
  EXPECT_NEAR(QLineF(figure.centre, points.back()).length(), kRadius, kZoneTolerance)
      << "on the rim";
  const QLineF towards_zone_centre(figure.centre, zone.centre);
  EXPECT_NEAR(towards_zone_centre.length(), 1.4142 * kRadius, kZoneTolerance);
  EXPECT_NEAR(zone.radius, 1.7321 * kRadius, kZoneTolerance);

  // In a cubic crystal the pole of (111) is the direction [111].
  const FigureReading::LabelledPole* axis = figure.find(u'(', {1, 1, 1});
  ASSERT_TRUE(axis);
  const double turn = towards_zone_centre.angleTo(QLineF(figure.centre, axis->marker));
  EXPECT_NEAR(std::min(turn, 360 - turn), 0, 0.05) << "degrees";
  for (const std::vector<int>& plane :
       std::vector<std::vector<int>>{{0, -1, 1}, {-1, 0, 1}, {1, -1, 0}, {-1, 1, 0}}) {
    const FigureReading::LabelledPole* pole = figure.find(u'(', plane);
    ASSERT_TRUE(pole) << text_of({'(', plane});
    EXPECT_NEAR(QLineF(zone.centre, pole->marker).length(), zone.radius, kZoneTolerance)
        << text_of({'(', plane});
  }
}

}  // namespace
}  // namespace wulff
