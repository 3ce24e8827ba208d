// A stereogram figure beside its label placement, in the same iterations: a cubic crystal of
// edge 1 seen along [001] with index range 6, labels up to index 2, the zone circles and the
// Wulff net, 20 cm across, as `wulffnet --export --stereogram-figure` writes it. The figure is
// everything from the calculated tables to the file's bytes: the labels measured and placed, the
// legend and the box, and the page drawn as PDF or as PNG at 300 and 600 dpi; the placement is
// the one call of it that places the labels, which should take under a tenth of the figure.
// Times are processor time of the benchmark's thread, which draws; a PNG's compression runs on a
// second thread and is left out, so the figure's time is the lesser and the share the larger.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/base/stereo_state.h"
#include "core/mainwindow/recalculation.h"
#include "core/printing/stereogram_figure.h"
#include "qt/export/page_export.h"
#include "qt/pages/page_request.h"
#include "qt/pages/page_sheet.h"
#include "qt/pages/stereogram_figure_drawer.h"
#include "qt/render/program_fonts.h"
#include "qt/render/qt_picture_surface.h"
#include "thread_cpu_time.h"

namespace wulff {
namespace {

constexpr int kIndexRange = 6;
constexpr int kLabelIndex = 2;

// The tables as the command line calculates them, on a picture nobody sees.
std::unique_ptr<StereoState> calculated_cubic_state() {
  auto state = std::make_unique<StereoState>();
  state->at = state->bt = state->ct = 1;
  state->alphat = state->betat = state->gammat = 90;
  state->ht = 0;
  state->kt = 0;
  state->lt = 1;
  state->skr = kIndexRange;
  QtPictureSurface picture(1);
  state->PictureStereo = &picture;
  state->OutObj = &picture;
  calc_and_draw(*state);
  state->PictureStereo = nullptr;
  state->OutObj = nullptr;
  return state;
}

StereogramFigureOptions figure_options() {
  StereogramFigureOptions options;
  options.label_index = kLabelIndex;
  options.zones = true;
  options.net = true;
  return options;
}

void BM_CubicStereogramFigure(benchmark::State& bench, ExportFormat format, int dpi) {
  use_program_fonts();  // the export's fonts, which the labels are measured in
  const std::unique_ptr<StereoState> state = calculated_cubic_state();
  const StereogramFigureOptions options = figure_options();
  const StereogramFigure figure =
      stereogram_figure(*state, options, paper_figure_scale(state->MapD));
  double figure_total = 0, placement_total = 0;
  qsizetype file_bytes = 0;
  for (auto _ : bench) {
    const double seconds = cpu_seconds_of([&] {
      const PageRequest request = stereogram_figure_request(*state, options);
      const std::optional<QByteArray> file =
          render_page(format, *request.sheet, dpi, request.draw, request.title);
      file_bytes = file ? file->size() : 0;
    });
    placement_total += cpu_seconds_of([&] {
      benchmark::DoNotOptimize(
          place_figure_labels(*state, options, figure.scale, figure.poles, figure.measured));
    });
    figure_total += seconds;
    bench.SetIterationTime(seconds);
  }
  if (file_bytes == 0) bench.SkipWithError("the figure could not be drawn");
  bench.counters["placement_ms"] = placement_total / bench.iterations() * 1e3;
  bench.counters["vs_figure"] = placement_total / figure_total;
  bench.counters["labels"] = static_cast<double>(figure.poles.size());
  bench.counters["left_out"] = figure.placement.left_out;
  bench.counters["file_kB"] = static_cast<double>(file_bytes) / 1e3;
}
BENCHMARK_CAPTURE(BM_CubicStereogramFigure, pdf, ExportFormat::pdf, kPdfDpi)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CubicStereogramFigure, png_300dpi, ExportFormat::png, 300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CubicStereogramFigure, png_600dpi, ExportFormat::png, 600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wulff
