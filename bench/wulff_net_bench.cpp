#include <benchmark/benchmark.h>

#include <memory>

#include "mainwindow/qt_picture_surface.h"
#include "mainwindow/stereo_state.h"
#include "recording_surface.h"
#include "wulffnet/draw_wulff_net.h"

namespace wulff {
namespace {

std::unique_ptr<StereoState> screen_state(DrawingSurface& picture, int thin_interval) {
  auto state = std::make_unique<StereoState>();
  state->PictureStereo = &picture;
  state->OutDev = OutDevice::ds;
  state->ThinInterval = thin_interval;
  return state;
}

// The net's construction and the calls it makes, without rendering.
void BM_NetOnRecordingSurface(benchmark::State& bench) {
  RecordingSurface surface;
  const auto state = screen_state(surface, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    draw_wulff_net(*state);
    bench.PauseTiming();
    surface.forget();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_NetOnRecordingSurface)->ArgName("ThinInterval")->Arg(2)->Arg(1);

// What the net command costs on the screen: clear, draw, and finish the image.
void BM_NetOnPictureSurface(benchmark::State& bench) {
  QtPictureSurface surface(1);
  const auto state = screen_state(surface, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    surface.Cls();
    draw_wulff_net(*state);
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_NetOnPictureSurface)
    ->ArgName("ThinInterval")
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff
