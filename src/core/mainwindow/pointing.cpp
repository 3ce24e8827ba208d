#include "core/mainwindow/pointing.h"

#include <cmath>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/mainwindow/recalculation.h"
#include "core/stereogram/coordinate_mapping.h"

namespace wulff {
namespace {

constexpr double kPickMarkRadius = 30;  // twips
constexpr int kSolid = 0;
constexpr int kDotted = 2;

// Picks the listed direction pole nearest to the click (the earliest wins a tie; entry 0 when
// none lies within one primitive radius) and rings it.
void pick_nearest_direction(StereoState& s, double x, double y) {
  int best = 0;
  double bound = 4 * s.MapD * s.MapD * 10000;  // (200 MapD)^2: the primitive radius on screen
  for (int i = 0; i < s.dr_sel_n; ++i) {
    const int e = s.dr_sel[0][i];
    const double dx = 座標変換x(s, s.dr_prj_z[e]) - x;
    const double dy = 座標変換y(s, s.dr_prj_y[e]) - y;
    const double q = dx * dx + dy * dy;
    if (q < bound) {
      bound = q;
      best = i;
    }
  }
  const int e = s.dr_sel[0][best];
  s.pointedPx = s.dr_prj_z[e];
  s.pointedPy = s.dr_prj_y[e];
  s.PictureStereo->Circle(座標変換x(s, s.pointedPx), 座標変換y(s, s.pointedPy), kPickMarkRadius);
}

// Takes the clicked point and draws a dotted line from the rim, along the ray through it, to
// the centre. The point must not be the centre.
void take_clicked_point(StereoState& s, double px, double py) {
  s.pointedPx = px;
  s.pointedPy = py;
  const double rho = std::sqrt(px * px + py * py);
  DrawingSurface& picture = *s.PictureStereo;
  picture.SetDrawStyle(kDotted);
  picture.Line(座標変換x(s, 100 * px / rho), 座標変換y(s, 100 * py / rho), 座標変換x(s, 0),
               座標変換y(s, 0));
  picture.SetDrawStyle(kSolid);
}

}  // namespace

void picture_mouse_down(StereoState& s, PointingMode mode, double x, double y) {
  const double px = 逆座標変換x(s, x);
  const double py = 逆座標変換y(s, y);
  if (mode == PointingMode::k自由回転 && px == 0 && py == 0) return;
  if (s.fMouseDown == 1 && !calc_and_draw(s)) return;
  if (s.fincalc != 1) return;
  s.fMouseDown = 1;
  if (mode == PointingMode::k方位指定) {
    pick_nearest_direction(s, x, y);
  } else {
    take_clicked_point(s, px, py);
  }
}

}  // namespace wulff
