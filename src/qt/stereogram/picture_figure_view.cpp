#include "qt/stereogram/picture_figure_view.h"

#include "core/base/stereo_state.h"
#include "core/mainwindow/stereogram_picture.h"
#include "qt/pages/stereogram_figure_drawer.h"

namespace wulff {

void PictureFigureView::draw_calculated(StereoState& state) {
  figure_ = stereogram_figure(state, options, picture_figure_scale(state.MapD));
  draw_stereogram_picture(state, figure_);
  if (drawn) drawn();
}

}  // namespace wulff
