#pragma once

namespace wulff {

struct StereoState;

// A point of the stereogram in its own units: X to the right, Y upwards, primitive radius 100.
struct StereoPoint {
  double x = 0;
  double y = 0;
};

// How the great circle of a zone shows in the stereogram.
struct ZoneTrace {
  enum class Shape {
    kPrimitive,  // the axis at the centre: the zone is the primitive circle itself
    kDiameter,   // the axis on the primitive: the zone runs straight through the centre
    kArc,        // otherwise an arc of a circle that meets the primitive at both ends of a diameter
  };
  Shape shape = Shape::kPrimitive;
  // kDiameter and kArc: the ends on the primitive, perpendicular to the axis' pole.
  StereoPoint from, to;
  // kArc: the circle; the angle of from about its centre (radians anticlockwise from +X) and the
  // turn, under π, that the arc inside the primitive makes anticlockwise from there to to.
  StereoPoint centre;
  double radius = 0;
  double start = 0, sweep = 0;
};

// The zone of the direction [u v w] (not [000]) in the stereogram of the state's last
// calculation: the great circle 90° from the axis in the cell's metric, on which the pole of
// every plane (h k l) with hu + kv + lw = 0 lies. Worked out from the axis alone: at θ from the
// centre, the great circle projects to the circle of radius 100 / cos θ about the point
// 100 tan θ from the centre on the side of the axis' pole, so the arc inside bulges away from it.
ZoneTrace zone_trace(const StereoState& state, int u, int v, int w);

}  // namespace wulff
