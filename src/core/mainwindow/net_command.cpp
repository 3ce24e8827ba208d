#include "core/mainwindow/net_command.h"

#include <algorithm>

#include "core/base/drawing_surface.h"
#include "core/base/number_reader.h"
#include "core/base/stereo_state.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {

void wulff_net_command(StereoState& state) {
  state.OutDev = OutDevice::ds;
  state.PictureStereo->Cls();
  state.fWulff = state.fWulff == 0 ? 1 : 0;
  // Drawn whatever the new flag: the flag only decides whether later recalculations and the
  // stereogram print include the net.
  draw_wulff_net(state);
}

double commit_map_diameter(StereoState& state, std::string_view text) {
  // The lower bound keeps every radius positive and the inverse screen mapping defined.
  state.MapD = std::clamp(read_number(text), kMinMapD, kMaxMapD);
  return state.MapD;
}

}  // namespace wulff
