#include "core/mainwindow/stereogram_picture.h"

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/printing/stereogram_figure.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/zone_circles.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {

void draw_stereogram_picture(StereoState& s, const StereogramFigure& figure) {
  s.OutDev = OutDevice::ds;
  DrawingSurface& picture = *s.PictureStereo;
  picture.Cls();
  if (s.fWulff == 1 || figure.options.net) draw_wulff_net(s);
  picture.SetForeColor(0);
  picture.SetDrawStyle(0);
  picture.SetDrawWidth(1);
  if (figure.options.zones) draw_zone_circles(s);
  picture.Circle(kScreenCentreX, kScreenCentreY, kScreenScale * s.MapD * 100);
  draw_figure_poles(picture, s, figure, kScreenCentreX, kScreenCentreY);
}

}  // namespace wulff
