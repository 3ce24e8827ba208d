#include <benchmark/benchmark.h>

#include <memory>

#include "core/base/stereo_state.h"
#include "core/crystal/crystal_table.h"
#include "core/crystal/state_cell.h"
#include "core/mainwindow/recalculation.h"
#include "qt/render/qt_picture_surface.h"
#include "qt/stereogram/picture_figure_view.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

// One recalculation of the panel's picture as a command runs it on the GUI thread, until the
// image is complete: α-quartz seen down [0001] with the index range 8, labels to 2, direction
// poles, zone circles and the net; at device pixel ratio 1 and 2. With no view the same
// recalculation draws the engine's own marks, for reference in the same run.
void recalculate(benchmark::State& bench, bool panel) {
  QtPictureSurface picture(static_cast<double>(bench.range(0)));
  RecordingSurface window;
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &picture;
  state->Window = &window;
  set_cell(*state, find_crystal("quartz")->cell);
  state->ht = 0, state->kt = 0, state->lt = 1;
  state->skr = 8;
  state->fWulff = 1;
  PictureFigureView view;
  view.options = {.label_index = 2, .directions = true, .zones = true, .net = true};
  if (panel) state->picture_view = &view;
  for (auto _ : bench) {
    calc_and_draw(*state);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  bench.counters["poles"] = state->pl_n + state->dr_n;
}

void BM_PanelPicture(benchmark::State& bench) { recalculate(bench, true); }
void BM_EnginePicture(benchmark::State& bench) { recalculate(bench, false); }
BENCHMARK(BM_PanelPicture)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnginePicture)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff
