#pragma once

#include <array>

namespace wulff {

struct StereoState;

// A point in stereogram units: x to the right, y upwards, primitive radius 100.
struct NetPoint {
  double x, y;
};

// A run of chain segments along a net line: segment i joins N(phi0 + i dphi, lambda0 + i dlambda)
// to the next such point, angles in whole degrees.
struct ChainRun {
  int phi0, lambda0, dphi, dlambda;
  int segments;
};

// One meridian or parallel of the net: the circle it lies on with its two end points, for the
// arc form, and the runs of 2-degree segments that replace the arc when it is too large.
struct NetLine {
  NetPoint centre;
  double radius;
  NetPoint a, b;
  std::array<ChainRun, 2> runs;
  int run_count;
};

// Net angles are whole degrees (the intervals are whole numbers), within -180..180.

// The projection of the net point N(phi, lambda) = (-cos phi cos lambda, cos phi sin lambda,
// sin phi): (prj_y, prj_z) after calc_projected_r_point, which keeps the previous projection for
// a point behind the rim.
NetPoint project_net_point(StereoState& state, int phi, int lambda);

// Thin meridian at longitude lambda (negative: left of the centre), from latitude -80 to 80.
NetLine thin_meridian(StereoState& state, int lambda);
// Thick meridian at longitude lambda (negative: left of the centre), from pole to pole.
NetLine thick_meridian(StereoState& state, int lambda);
// Parallels at latitude phi > 0 above and below the equator.
NetLine northern_parallel(StereoState& state, int phi);
NetLine southern_parallel(StereoState& state, int phi);

}  // namespace wulff
