#include <benchmark/benchmark.h>

#include <memory>

#include "core/base/stereo_state.h"
#include "core/mainwindow/recalculation.h"
#include "qt/render/qt_picture_surface.h"
#include "support/recording_surface.h"

namespace wulff {
namespace {

// A whole recalculation on the screen picture, until the image is complete: the tables, the
// marks and labels, the zone circles, the primitive circle and the centre mark.
void BM_CalcAndDrawOnPictureSurface(benchmark::State& bench) {
  QtPictureSurface picture(1);
  RecordingSurface window;
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &picture;
  state->Window = &window;
  state->skr = static_cast<int>(bench.range(0));
  state->skr1 = static_cast<double>(bench.range(0));
  for (auto _ : bench) {
    calc_and_draw(*state);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  bench.counters["planes"] = state->pl_n;
}
BENCHMARK(BM_CalcAndDrawOnPictureSurface)
    ->ArgName("skr")
    ->Arg(3)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff
