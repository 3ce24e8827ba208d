// Drives the whole drawing core on random crystals and settings: a real cell of any shape (thin
// and nearly flat ones included), h k l read from text (huge and tiny numbers included), the
// index range, the map diameter, Limit_r and the print centre within their ranges, then a random
// run of commands (recalculation, arrows, ▲, clicks, the net, both printed pages). Every
// coordinate, radius and angle drawn must be finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/base/number_reader.h"
#include "core/base/stereo_state.h"
#include "core/mainwindow/net_command.h"
#include "core/mainwindow/pointing.h"
#include "core/mainwindow/recalculation.h"
#include "core/mainwindow/rotation_commands.h"
#include "core/printing/net_page.h"
#include "core/printing/printer_settings.h"
#include "core/printing/stereogram_page.h"
#include "support/recording_surface.h"

namespace {

using wulff::RecordingSurface;
using wulff::StereoState;

// Picture size in twips; clicks fall within a margin around it.
constexpr double kPictureWidth = 9255, kPictureHeight = 8295, kClickMargin = 2000;

// Angles in degrees that form a real cell: each between 0 and 180, gamma strictly between
// |alpha - beta| and the smaller of alpha + beta and 360 - alpha - beta. A share of 0 or 1 gives
// the nearly flat cells at the ends of that range.
void set_cell(FuzzedDataProvider& input, StereoState& s) {
  s.at = input.ConsumeFloatingPointInRange(0.1, 100.0);
  s.bt = input.ConsumeFloatingPointInRange(0.1, 100.0);
  s.ct = input.ConsumeFloatingPointInRange(0.1, 100.0);
  s.alphat = input.ConsumeFloatingPointInRange(1e-3, 180 - 1e-3);
  s.betat = input.ConsumeFloatingPointInRange(1e-3, 180 - 1e-3);
  const double lowest = std::abs(s.alphat - s.betat);
  const double highest = std::min(s.alphat + s.betat, 360 - s.alphat - s.betat);
  const double share = input.ConsumeFloatingPointInRange(1e-9, 1 - 1e-9);
  s.gammat = lowest + share * (highest - lowest);
  if (!(s.gammat > lowest && s.gammat < highest)) s.gammat = (lowest + highest) / 2;
}

double number_from_text(FuzzedDataProvider& input) {
  return wulff::read_number(input.ConsumeRandomLengthString(32));
}

void set_inputs(FuzzedDataProvider& input, StereoState& s) {
  set_cell(input, s);
  s.ht = number_from_text(input);
  s.kt = number_from_text(input);
  s.lt = number_from_text(input);
  s.skr = input.ConsumeIntegralInRange(1, 10);
  s.skr1 = s.skr;
  s.MapD = input.ConsumeFloatingPointInRange(wulff::kMinMapD, wulff::kMaxMapD);
  s.Limit_r = input.ConsumeIntegralInRange(0, wulff::kLimitRMax);
  s.pr_cnt_x = input.ConsumeIntegralInRange(0, wulff::kPrCntXMax);
  s.pr_cnt_y = input.ConsumeIntegralInRange(0, wulff::kPrCntYMax);
  s.fWulff = input.ConsumeBool() ? 1 : 0;
}

void click(FuzzedDataProvider& input, StereoState& s) {
  const auto mode =
      input.ConsumeBool() ? wulff::PointingMode::k方位指定 : wulff::PointingMode::k自由回転;
  const double x = input.ConsumeFloatingPointInRange(-kClickMargin, kPictureWidth + kClickMargin);
  const double y = input.ConsumeFloatingPointInRange(-kClickMargin, kPictureHeight + kClickMargin);
  wulff::picture_mouse_down(s, mode, x, y);
}

void run_command(FuzzedDataProvider& input, StereoState& s, RecordingSurface& printer) {
  switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
      wulff::calc_and_draw(s);
      break;
    case 1:
      wulff::arrow_command(s, static_cast<wulff::Arrow>(input.ConsumeIntegralInRange(0, 3)));
      break;
    case 2:
      wulff::turn_to_pointed_command(s);
      break;
    case 3:
      click(input, s);
      break;
    case 4:
      wulff::wulff_net_command(s);
      break;
    case 5:
      wulff::wulff_ok_command(s);
      break;
    case 6:
      wulff::draw_net_page(s, printer, nullptr);
      break;
    case 7:
      wulff::draw_stereogram_page(s, printer);
      break;
  }
}

void require_finite(double value) {
  if (!std::isfinite(value)) std::abort();
}

void check_drawing(const RecordingSurface& surface) {
  for (const RecordingSurface::Call& call : surface.calls()) {
    for (double value : {call.x1, call.y1, call.x2, call.y2, call.r, call.start, call.end}) {
      require_finite(value);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  auto state = std::make_unique<StereoState>();
  RecordingSurface picture, printer, window;
  state->PictureStereo = &picture;
  state->Window = &window;
  set_inputs(input, *state);

  // Each surface keeps only what was drawn since the last check.
  const auto check = [&] {
    for (RecordingSurface* surface : {&picture, &printer, &window}) {
      check_drawing(*surface);
      surface->forget();
    }
  };

  wulff::calc_and_draw(*state);
  check();
  for (int commands = input.ConsumeIntegralInRange(0, 4); commands > 0; --commands) {
    run_command(input, *state, printer);
    check();
  }
  // Every input ends with each command once: a click, ▲, an arrow, the net and both pages.
  click(input, *state);
  wulff::turn_to_pointed_command(*state);
  wulff::arrow_command(*state, static_cast<wulff::Arrow>(input.ConsumeIntegralInRange(0, 3)));
  wulff::wulff_net_command(*state);
  wulff::draw_net_page(*state, printer, nullptr);
  wulff::draw_stereogram_page(*state, printer);
  check();
  return 0;
}
