/*
 * Builds each meridian and parallel of the Wulff net as a circle through three projected points,
 * plus the 2-degree chain runs drawn when that circle is too large for an arc. Every point comes
 * from project_net_point, which reads a sine/cosine table and the state's projection results, so
 * angles must be whole degrees in -180..180.
 */
#include "core/wulffnet/net_lines.h"

#include <array>
#include <cmath>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/stereographic_projection.h"

namespace wulff {
namespace {

constexpr double kPrimitiveSquare = 10000;  // square of the primitive radius

// Sines and cosines of the whole degrees -180..180, exactly as d_sin and d_cos give them: a net
// projects some thousands of points each drawing.
struct WholeDegrees {
  std::array<double, 361> sin, cos;
};

const WholeDegrees& whole_degrees() {
  // Built once, on the first call; slot degree + 180 holds that degree, so -180 is slot 0.
  static const WholeDegrees table = [] {
    WholeDegrees t;
    for (int degree = -180; degree <= 180; ++degree) {
      t.sin[degree + 180] = d_sin(degree);
      t.cos[degree + 180] = d_cos(degree);
    }
    return t;
  }();
  return table;
}

NetLine parallel(StereoState& state, int phi, int sign) {
  const double X = 100 * d_cos(phi);
  const double Y = sign * 100 * d_sin(phi);
  // t is where the parallel crosses the central meridian; the circle passes through it and the rim
  // points (±X, Y).
  const double t = sign * project_net_point(state, phi, 0).y;
  const double rise = Y - t;
  // From X² + (rise − r)² = r² for a centre at (0, t + r); the signed absolute value below puts
  // the centre beyond t, away from the equator.
  const double r = (X * X + rise * rise) / (2 * rise);
  NetLine line{};
  line.radius = std::abs(r);
  line.centre = {0, t + sign * line.radius};
  line.a = {X, Y};
  line.b = {-X, Y};
  // 46 two-degree longitude steps each way from the central meridian; points past the rim repeat
  // the previous projection.
  line.runs = {ChainRun{sign * phi, 0, 0, 2, 46}, ChainRun{sign * phi, 0, 0, -2, 46}};
  line.run_count = 2;
  return line;
}

}  // namespace

NetPoint project_net_point(StereoState& state, int phi, int lambda) {
  const WholeDegrees& trig = whole_degrees();
  const double cos_phi = trig.cos[phi + 180];
  calc_projected_r_point(state, -cos_phi * trig.cos[lambda + 180], cos_phi * trig.sin[lambda + 180],
                         trig.sin[phi + 180]);
  return {state.prj_y, state.prj_z};
}

NetLine thin_meridian(StereoState& state, int lambda) {
  const NetPoint A = project_net_point(state, 80, lambda);
  const double By = project_net_point(state, 0, lambda).x;
  // The circle through A, its mirror image below the equator and (By, 0).
  const double d = A.x - By;
  NetLine line{};
  // Equal distances from (c, 0) to A and to (By, 0) give c; the radius is |By − c| simplified.
  line.centre = {(A.y * A.y + A.x * A.x - By * By) / (2 * d), 0};
  line.radius = std::abs((A.y * A.y + d * d) / (2 * d));
  line.a = A;
  line.b = {A.x, -A.y};
  line.runs[0] = ChainRun{-80, lambda, 2, 0, 80};
  line.run_count = 1;
  return line;
}

NetLine thick_meridian(StereoState& state, int lambda) {
  // Projected at |lambda| and mirrored, so opposite meridians are exact mirror images.
  NetPoint P = project_net_point(state, 0, std::abs(lambda));
  if (lambda < 0) P.x = -P.x;
  // The circle through P and both poles.
  const double d = P.x * P.x - kPrimitiveSquare;
  NetLine line{};
  line.centre = {中心a(P.x, P.y, 0, 100, d), 中心b(P.x, P.y, 0, 100, d)};
  line.radius = 円r(P.x, P.y, 0, 100, kPrimitiveSquare, d, line.centre.x, line.centre.y);
  line.a = {0, 100};
  line.b = {0, -100};
  line.runs[0] = ChainRun{-90, lambda, 2, 0, 90};
  line.run_count = 1;
  return line;
}

NetLine northern_parallel(StereoState& state, int phi) { return parallel(state, phi, 1); }

NetLine southern_parallel(StereoState& state, int phi) { return parallel(state, phi, -1); }

}  // namespace wulff
