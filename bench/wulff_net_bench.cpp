#include <benchmark/benchmark.h>

#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/wulffnet/draw_wulff_net.h"
#include "qt/render/qt_picture_surface.h"
#include "support/painter_reference.h"
#include "support/recording_surface.h"
#include "thread_cpu_time.h"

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

// The net on the picture at a device pixel ratio (argument: the ratio in hundredths), timed
// beside, in the same iterations and in processor time, the net at ratio 1 and QPainter's floor for
// the same strokes at this ratio: every line and arc flattened to segments beforehand and drawn
// with one antialiased drawLines for each pen, as wide as the picture's pen, into a cleared image.
void BM_NetAtPixelRatio(benchmark::State& bench) {
  const qreal ratio = bench.range(0) / 100.0;
  QtPictureSurface at_ratio(ratio), at_one(1);
  const auto state = screen_state(at_ratio, 2);
  const std::vector<PenLines> floor_lines = flattened_lines(default_screen_net(), ratio);
  QImage floor_image = blank_picture(ratio, kPictureStereoPixels);
  const auto draw_net = [&state](QtPictureSurface& surface) {
    state->PictureStereo = &surface;
    surface.Cls();
    draw_wulff_net(*state);
    benchmark::DoNotOptimize(surface.image().constBits());
  };
  double net_total = 0, one_total = 0, floor_total = 0;
  bool ratio_first = true;
  for (auto _ : bench) {
    // Whichever of the two runs first after the floor finds a colder cache, by some 6% here,
    // so they take turns.
    double net = 0, one = 0;
    if (ratio_first) net = cpu_seconds_of([&] { draw_net(at_ratio); });
    one = cpu_seconds_of([&] { draw_net(at_one); });
    if (!ratio_first) net = cpu_seconds_of([&] { draw_net(at_ratio); });
    ratio_first = !ratio_first;
    one_total += one;
    floor_total += cpu_seconds_of([&] {
      floor_image.fill(Qt::transparent);
      draw_batched(floor_image, floor_lines, ratio);
      benchmark::DoNotOptimize(floor_image.constBits());
    });
    net_total += net;
    bench.SetIterationTime(net);
  }
  qsizetype segments = 0;
  for (const PenLines& pen_lines : floor_lines) segments += pen_lines.lines.size();
  bench.counters["floor_segments"] = static_cast<double>(segments);
  bench.counters["floor_ms"] = floor_total / bench.iterations() * 1e3;
  bench.counters["vs_floor"] = net_total / floor_total;
  bench.counters["vs_ratio_1"] = net_total / one_total;
}
BENCHMARK(BM_NetAtPixelRatio)
    ->ArgName("ratio_x100")
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff
