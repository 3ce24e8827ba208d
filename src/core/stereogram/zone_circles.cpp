#include "core/stereogram/zone_circles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"
#include "core/stereogram/coordinate_mapping.h"

namespace wulff {
namespace {

constexpr double kPrimitiveRadius = 100;
constexpr double kPrimitiveSquared = kPrimitiveRadius * kPrimitiveRadius;
// A pole this close to the rim (in squared units) lies on it within rounding, that is on A or
// B, and cannot fix a circle through A and B.
constexpr double kRimTolerance = 1e-6;
constexpr double kZoneLawTolerance = 0.0001;
constexpr double kCentreRadius = 0.001;  // an axis pole this near the centre: the zone is the rim
constexpr double kRimRadius = 99;        // an axis pole beyond this: the zone is a diameter
constexpr int kNearestPoleRow = 1;
constexpr int kFirstZoneRow = 2;

struct Point {
  double x, y;
};

double squared_distance(Point p, Point q) {
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

Point plane_pole(const StereoState& s, int j) { return {s.pl_prj_z[j], s.pl_prj_y[j]}; }

void draw_line(const StereoState& s, DrawingSurface& out, Point from, Point to) {
  out.Line(座標変換x(s, from.x), 座標変換y(s, from.y), 座標変換x(s, to.x), 座標変換y(s, to.y));
}

// The plane poles on the zone of the axis r, in table order: the zone law h u + k v + l w = 0,
// tested as g . r = 0 since the two bases are dual.
void collect_zone_poles(const StereoState& s, double rx, double ry, double rz,
                        std::vector<int>& poles) {
  poles.clear();
  for (int j = 0; j < s.pl_n; ++j) {
    if (std::abs(s.pl_gx[j] * rx + s.pl_gy[j] * ry + s.pl_gz[j] * rz) < kZoneLawTolerance) {
      poles.push_back(j);
    }
  }
}

// The zone pole nearest the centre and strictly inside the primitive circle (the earliest wins
// a tie), or -1.
int nearest_inner_pole(const StereoState& s, const std::vector<int>& poles) {
  int best = -1;
  double bound = kPrimitiveSquared - kRimTolerance;
  for (const int j : poles) {
    const double q = squared_distance(plane_pole(s, j), {0, 0});
    if (q < bound) {
      bound = q;
      best = j;
    }
  }
  return best;
}

// The point of the zone nearest the centre, from the axis pole alone. The axis at angle t from
// the view direction projects to rho = 100 tan(t/2); the zone, 90 degrees from the axis, comes
// nearest the view direction at 90 - t on the opposite side, which projects to
// 100 tan(45 - t/2) = 100 (100 - rho) / (100 + rho).
Point nearest_zone_point(Point axis, double rho) {
  const double distance = kPrimitiveRadius * (kPrimitiveRadius - rho) / (kPrimitiveRadius + rho);
  return {-axis.x / rho * distance, -axis.y / rho * distance};
}

// Position in poles of the unused pole nearest to from, strictly within 100 units (the earliest
// wins a tie), or -1.
int nearest_unused_pole(const StereoState& s, const std::vector<int>& poles, Point from) {
  int best = -1;
  double bound = kPrimitiveSquared;
  for (int i = 0; i < static_cast<int>(poles.size()); ++i) {
    if (poles[i] < 0) continue;
    const double q = squared_distance(plane_pole(s, poles[i]), from);
    if (q < bound) {
      bound = q;
      best = i;
    }
  }
  return best;
}

// The circle of a zone: its centre and radius, the angles of the rim points A and B about the
// centre, and the signed turn (anticlockwise positive) from A to B along the arc inside the
// primitive circle, at most 180 degrees.
struct ZoneCircle {
  Point centre;
  double radius;
  double angle_a, angle_b;
  double sweep;
};

// An angle brought into [0, 2 pi).
double positive_angle(double angle) {
  const double wrapped = std::fmod(angle, 2 * kPi);
  return wrapped < 0 ? wrapped + 2 * kPi : wrapped;
}

ZoneCircle zone_circle(Point centre, double radius, Point a, Point b) {
  const double angle_a = pi2rad(a.x, a.y, centre.x, centre.y);
  const double angle_b = pi2rad(b.x, b.y, centre.x, centre.y);
  const bool anticlockwise = (angle_a < angle_b && angle_b - angle_a < kPi) ||
                             (angle_a >= angle_b && angle_a - angle_b >= kPi);
  const double sweep =
      anticlockwise ? positive_angle(angle_b - angle_a) : -positive_angle(angle_a - angle_b);
  return {centre, radius, angle_a, angle_b, sweep};
}

// The inside arc from A to B, drawn anticlockwise from its first end.
void draw_arc(const StereoState& s, DrawingSurface& out, const ZoneCircle& zone) {
  const bool a_first = zone.sweep >= 0;
  out.Arc(座標変換x(s, zone.centre.x), 座標変換y(s, zone.centre.y), 座標変換r(s, zone.radius),
          a_first ? zone.angle_a : zone.angle_b, a_first ? zone.angle_b : zone.angle_a);
}

// Joins p, a point of the zone circle, to B along the circle in chords of at most kJoinStep
// units, turning the way the inside arc runs from A to B; a point past B (in the band just
// outside the primitive) turns back to it instead of going round.
void join_along_zone(const StereoState& s, DrawingSurface& out, const ZoneCircle& zone, Point p,
                     Point b) {
  constexpr double kJoinStep = 5;
  const double angle_p = pi2rad(p.x, p.y, zone.centre.x, zone.centre.y);
  const double onward = zone.sweep >= 0 ? positive_angle(zone.angle_b - angle_p)
                                        : positive_angle(angle_p - zone.angle_b);
  const double turn_size = onward > kPi + std::abs(zone.sweep) / 2 ? onward - 2 * kPi : onward;
  const double turn = zone.sweep >= 0 ? turn_size : -turn_size;
  const int chords =
      std::max(1, static_cast<int>(std::ceil(zone.radius * std::abs(turn) / kJoinStep)));
  Point current = p;
  for (int i = 1; i <= chords; ++i) {
    const double angle = angle_p + turn * i / chords;
    const Point next = i == chords ? b
                                   : Point{zone.centre.x + zone.radius * std::cos(angle),
                                           zone.centre.y + zone.radius * std::sin(angle)};
    draw_line(s, out, next, current);
    current = next;
  }
}

// A greedy nearest-neighbour path A -> pole -> ... -> B through the zone's poles, each used
// pole overwritten with -1. When no pole is left within reach of the current point (or the
// zone has none), the path follows the circle itself from there to B, since a straight line
// would cut across the curved zone.
void draw_chain(const StereoState& s, DrawingSurface& out, const ZoneCircle& zone,
                std::vector<int>& poles, Point a, Point b) {
  Point current = a;
  bool reached_all = true;
  for (std::size_t step = 0; step < poles.size(); ++step) {
    const int found = nearest_unused_pole(s, poles, current);
    if (found < 0) {
      reached_all = false;
      break;
    }
    const Point pole = plane_pole(s, poles[found]);
    if (step == 0) {
      draw_line(s, out, a, pole);
    } else {
      draw_line(s, out, pole, current);
    }
    poles[found] = -1;
    current = pole;
  }
  if (reached_all && !poles.empty()) {
    draw_line(s, out, b, current);
  } else {
    join_along_zone(s, out, zone, current, b);
  }
}

// The circle through the rim points A, B of the zone and a third point of it, as an arc or,
// when the device cannot draw one that large, as a chain through the zone's poles. Records the
// nearest pole and the zone's poles (as many as the rows hold) in entry i of dr_sel.
void draw_general_zone(StereoState& s, DrawingSurface& out, int i, Point axis, double rho,
                       std::vector<int>& poles) {
  const int e = s.dr_sel[0][i];
  collect_zone_poles(s, s.dr_rx[e], s.dr_ry[e], s.dr_rz[e], poles);
  const int nearest = nearest_inner_pole(s, poles);
  s.dr_sel[kNearestPoleRow][i] = nearest;

  const Point p{kPrimitiveRadius * axis.x / rho, kPrimitiveRadius * axis.y / rho};
  const Point a{-p.y, p.x};
  const Point b{p.y, -p.x};
  // Without a pole inside the primitive circle, the zone's point nearest the centre serves.
  const Point q = nearest >= 0 ? plane_pole(s, nearest) : nearest_zone_point(axis, rho);
  const double d = q.x * q.x + q.y * q.y - kPrimitiveSquared;
  const Point centre{中心a(q.x, q.y, b.x, b.y, d), 中心b(q.x, q.y, b.x, b.y, d)};
  const double radius = 円r(q.x, q.y, b.x, b.y, kPrimitiveSquared, d, centre.x, centre.y);
  const ZoneCircle zone = zone_circle(centre, radius, a, b);
  if (座標変換r(s, radius) > s.Limit_r) {
    draw_chain(s, out, zone, poles, a, b);
  } else {
    draw_arc(s, out, zone);
  }

  const int recorded = std::min(static_cast<int>(poles.size()), kDrSelRows - kFirstZoneRow);
  for (int row = 0; row < recorded; ++row) s.dr_sel[kFirstZoneRow + row][i] = poles[row];
}

}  // namespace

void draw_zone_circles(StereoState& s) {
  DrawingSurface& out = select_out_object(s);
  std::vector<int> poles;  // reused by every zone
  for (int i = 0; i < s.dr_sel_n; ++i) {
    const int e = s.dr_sel[0][i];
    // The <111> kind and beyond get no zone circle.
    if (std::abs(s.dr_u[e]) + std::abs(s.dr_v[e]) + std::abs(s.dr_w[e]) > 2) continue;
    const Point axis{s.dr_prj_z[e], s.dr_prj_y[e]};
    const double rho = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    if (rho > kRimRadius) {
      // The zone passes through the centre: the diameter perpendicular to the axis pole.
      draw_line(s, out, {-axis.y, axis.x}, {axis.y, -axis.x});
      s.dr_sel[kNearestPoleRow][i] = -1;
    } else if (rho <= kCentreRadius) {
      // The zone is the primitive circle, which the recalculation draws itself.
      s.dr_sel[kNearestPoleRow][i] = -1;
    } else {
      draw_general_zone(s, out, i, axis, rho, poles);
    }
  }
}

}  // namespace wulff
