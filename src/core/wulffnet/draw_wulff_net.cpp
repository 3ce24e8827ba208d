#include "core/wulffnet/draw_wulff_net.h"

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/wulffnet/net_lines.h"

namespace wulff {
namespace {

constexpr int kMeridianLimit = 89;      // degrees; 90 would be the primitive circle
constexpr int kThinParallelLimit = 80;  // thin lines stop at latitude 80: the caps stay clear
constexpr int kThickParallelLimit = 89;

enum class Weight { kThin, kThick };

// Width, colour and type of a pen, in this order. Widths count only on paper, types only on
// the screen.
void select_pen(const StereoState& state, DrawingSurface& surface, Weight weight) {
  const bool thick = weight == Weight::kThick;
  const bool paper = state.OutDev == OutDevice::pr;
  surface.SetDrawWidth(paper ? (thick ? state.ThickWidth : state.ThinWidth) : 1);
  surface.SetForeColor(thick ? state.ThickColor : state.ThinColor);
  surface.SetDrawStyle(paper ? 0 : (thick ? state.ThickStyle : state.ThinStyle));
}

void draw_chain(StereoState& state, DrawingSurface& surface, const ChainRun& run) {
  // Each segment starts where the previous one ended: only the last end of a chain can be
  // refused by the projection, and it then repeats its segment's start anyway.
  NetPoint from = project_net_point(state, run.phi0, run.lambda0);
  for (int i = 1; i <= run.segments; ++i) {
    const NetPoint to =
        project_net_point(state, run.phi0 + i * run.dphi, run.lambda0 + i * run.dlambda);
    surface.Line(座標変換x(state, from.x), 座標変換y(state, from.y), 座標変換x(state, to.x),
                 座標変換y(state, to.y));
    from = to;
  }
}

// The arc of at most 180 degrees between the two end points, or the chain when the circle is
// too large for the device to draw as an arc.
void draw_net_line(StereoState& state, DrawingSurface& surface, const NetLine& line) {
  const double device_radius = 座標変換r(state, line.radius);
  if (device_radius >= state.Limit_r) {
    for (int i = 0; i < line.run_count; ++i) draw_chain(state, surface, line.runs[i]);
    return;
  }
  const double a = pi2rad(line.a.x, line.a.y, line.centre.x, line.centre.y);
  const double b = pi2rad(line.b.x, line.b.y, line.centre.x, line.centre.y);
  const bool a_first = (a < b && b - a < kPi) || (a >= b && a - b >= kPi);
  surface.Arc(座標変換x(state, line.centre.x), 座標変換y(state, line.centre.y), device_radius,
              a_first ? a : b, a_first ? b : a);
}

template <typename Construct>
void draw_family(StereoState& state, DrawingSurface& surface, int interval, int limit, double sign,
                 Construct construct) {
  for (int angle = interval; angle <= limit; angle += interval) {
    draw_net_line(state, surface, construct(state, sign * angle));
  }
}

}  // namespace

void draw_wulff_net(StereoState& state) {
  DrawingSurface& surface = select_out_object(state);
  const double left = 座標変換x(state, -100);
  const double right = 座標変換x(state, 100);
  const double top = 座標変換y(state, 100);
  const double bottom = 座標変換y(state, -100);
  const double centre_x = 座標変換x(state, 0);
  const double centre_y = 座標変換y(state, 0);

  // The central meridian and the equator; no later pass draws longitude or latitude 0.
  select_pen(state, surface, Weight::kThick);
  surface.Line(centre_x, top, centre_x, bottom);
  surface.Line(left, centre_y, right, centre_y);

  const int thin = state.ThinInterval;
  const int thick = state.ThickInterval;
  select_pen(state, surface, Weight::kThin);
  draw_family(state, surface, thin, kMeridianLimit, 1, thin_meridian);
  draw_family(state, surface, thin, kMeridianLimit, -1, thin_meridian);
  select_pen(state, surface, Weight::kThick);
  draw_family(state, surface, thick, kMeridianLimit, 1, thick_meridian);
  draw_family(state, surface, thick, kMeridianLimit, -1, thick_meridian);
  // Parallels after meridians, each thick family over its thin one.
  select_pen(state, surface, Weight::kThin);
  draw_family(state, surface, thin, kThinParallelLimit, 1, northern_parallel);
  select_pen(state, surface, Weight::kThick);
  draw_family(state, surface, thick, kThickParallelLimit, 1, northern_parallel);
  select_pen(state, surface, Weight::kThin);
  draw_family(state, surface, thin, kThinParallelLimit, 1, southern_parallel);
  select_pen(state, surface, Weight::kThick);
  draw_family(state, surface, thick, kThickParallelLimit, 1, southern_parallel);

  surface.Circle(centre_x, centre_y, 座標変換r(state, 100));

  surface.SetForeColor(0);
  surface.SetDrawStyle(0);
  surface.SetDrawWidth(1);
}

}  // namespace wulff
