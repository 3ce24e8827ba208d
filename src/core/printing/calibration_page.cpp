#include "core/printing/calibration_page.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/base/drawing_surface.h"
#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/printing/printer_target.h"

namespace wulff {
namespace {

constexpr double kFontSize = 12;
constexpr int kLinesAboveText = 3;  // the text stands where the net page has its heading
constexpr double kCrossArm = 5 * kTwipsPerMillimetre;
constexpr double kMillimetreTick = 1.5 * kTwipsPerMillimetre;
constexpr double kHalfCentimetreTick = 2.5 * kTwipsPerMillimetre;
constexpr double kCentimetreTick = 4 * kTwipsPerMillimetre;
// The square lies between the two scales, clear of their ticks.
constexpr double kSquareOffset = 20 * kTwipsPerMillimetre;
constexpr double kSquareSide = 10 * kTwipsPerMillimetre;

double tick_length(int millimetre) {
  if (millimetre % 10 == 0) return kCentimetreTick;
  return millimetre % 5 == 0 ? kHalfCentimetreTick : kMillimetreTick;
}

// Short enough for the printable width of an A4 sheet at 12 points.
std::string values_line(const StereoState& state) {
  return "校正ページ　X = " + plain_decimal_text(state.pr_cnt_x) +
         "　Y = " + plain_decimal_text(state.pr_cnt_y) +
         "　プリンター定数 = " + plain_decimal_text(state.Limit_r) + "（twips）";
}

constexpr char kLegend[] = "目盛：中心から右と下へ 10 cm（1 mm 刻み）　正方形：1 cm";

// A length on the sheet in millimetres with one decimal, as a ruler is read.
std::string millimetres(double twips) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", twips / kTwipsPerMillimetre);
  return text.data();
}

// Where a printer that neither shifts nor scales puts the cross: its margins plus the centre
// as the page draws it.
std::string cross_line(const StereoState& state, const DrawingSurface& page) {
  const PageScale& scale = page.page_scale();
  return "十字の中心は用紙の左端から " +
         millimetres(page.PrintableLeft() + scale.x * state.pr_cnt_x) + " mm、上端から " +
         millimetres(page.PrintableTop() + scale.y * state.pr_cnt_y) +
         " mm の位置に印刷されるはずです。";
}

std::string percent(double scale) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f %%", scale * 100);
  return text.data();
}

// Only a calibrated printer's page has it, so that the next calibration can be read from it.
std::string correction_line(const PageScale& scale) {
  return "校正による倍率　横 " + percent(scale.x) + "　縦 " + percent(scale.y);
}

constexpr char kInstruction[] =
    "十字と用紙の左端・上端の距離、2 本の目盛の長さを測り、「印刷の校正…」に入力します。";

// The scale to the right carries its ticks above the line, the one downwards left of it, so
// the quarter between them stays free for the square.
void draw_scales(DrawingSurface& page, double cx, double cy) {
  const double length = kCalibrationScaleMillimetres * kTwipsPerMillimetre;
  page.Line(cx, cy, cx + length, cy);
  page.Line(cx, cy, cx, cy + length);
  for (int mm = 1; mm <= kCalibrationScaleMillimetres; ++mm) {
    const double along = mm * kTwipsPerMillimetre;
    const double tick = tick_length(mm);
    page.Line(cx + along, cy, cx + along, cy - tick);
    page.Line(cx, cy + along, cx - tick, cy + along);
  }
}

void draw_square(DrawingSurface& page, double left, double top) {
  const double right = left + kSquareSide, bottom = top + kSquareSide;
  page.Line(left, top, right, top);
  page.Line(right, top, right, bottom);
  page.Line(right, bottom, left, bottom);
  page.Line(left, bottom, left, top);
}

}  // namespace

void draw_calibration_page(StereoState& state, DrawingSurface& page) {
  const PrinterTarget target(state, page);
  page.SetFontSize(kFontSize);
  for (int i = 0; i < kLinesAboveText; ++i) page.Print({{std::string(" ")}});
  page.Print({{values_line(state)}});
  page.Print({{std::string(kLegend)}});
  if (state.printer_correction) page.Print({{correction_line(page.page_scale())}});
  page.Print({{cross_line(state, page)}});
  page.Print({{std::string(kInstruction)}});

  page.SetForeColor(0);
  page.SetDrawWidth(1);
  page.SetDrawStyle(0);
  const double cx = state.pr_cnt_x, cy = state.pr_cnt_y;
  page.Line(cx - kCrossArm, cy, cx + kCrossArm, cy);
  page.Line(cx, cy - kCrossArm, cx, cy + kCrossArm);
  draw_scales(page, cx, cy);
  draw_square(page, cx + kSquareOffset, cy + kSquareOffset);
  page.EndDoc();
}

}  // namespace wulff
