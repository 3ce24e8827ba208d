#include "core/printing/printer_calibration.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/printing/calibration_file.h"
#include "core/printing/calibration_page.h"
#include "core/printing/printer_settings.h"

namespace wulff {
namespace {

// A printer that scales by more than a fifth is not one to correct: the rule was misread.
constexpr double kLeastRule = 0.8 * kCalibrationScaleMillimetres;
constexpr double kMostRule = 1.2 * kCalibrationScaleMillimetres;

// The names of one axis's fields as the calibration dialog shows them.
struct AxisFields {
  const char* cross;
  const char* rule;
  const char* wanted;
  const char* sheet;   // the sheet's extent along the axis
  const char* centre;  // the setting the centre goes to
  int centre_max;
};

constexpr AxisFields kX{"十字（左端から）", "横の目盛", "ネットの中心（左端から）", "幅", "X",
                        kPrCntXMax};
constexpr AxisFields kY{"十字（上端から）", "縦の目盛", "ネットの中心（上端から）", "高さ", "Y",
                        kPrCntYMax};

std::string millimetres(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f mm", value);
  return text.data();
}

std::string percent(double scale) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f %%", scale * 100);
  return text.data();
}

struct AxisSolution {
  CalibratedAxis axis;
  std::string refusal;
};

AxisSolution solve_axis(const PrintedAxis& printed, const MeasuredAxis& measured,
                        const AxisFields& fields) {
  const auto refuse = [](std::string reason) { return AxisSolution{{}, std::move(reason)}; };
  if (!(measured.cross > 0)) {
    return refuse(std::string(fields.cross) + "には 0 より大きい長さを入れてください。");
  }
  if (!(measured.rule >= kLeastRule && measured.rule <= kMostRule)) {
    return refuse(std::string(fields.rule) + "は " + millimetres(kLeastRule) + " から " +
                  millimetres(kMostRule) + " の間に測れるはずです（入力：" +
                  millimetres(measured.rule) + "）。目盛の端から端までを測ってください。");
  }
  if (!(measured.wanted > 0 && measured.wanted < printed.sheet)) {
    return refuse(std::string(fields.wanted) + "が用紙の外です（用紙の" + fields.sheet + " " +
                  millimetres(printed.sheet) + "）。");
  }
  const double printer_scale = measured.rule / (printed.scale * kCalibrationScaleMillimetres);
  // A page printed with a correction already: together they may ask more than a fifth.
  if (!(1 / printer_scale >= kLeastCorrection && 1 / printer_scale <= kMostCorrection)) {
    return refuse(std::string(fields.rule) + "から求めた倍率 " + percent(1 / printer_scale) +
                  " は " + percent(kLeastCorrection) + " から " + percent(kMostCorrection) +
                  " の間でなければなりません。目盛の端から端までを測り直してください。");
  }
  const double shift = measured.cross - printer_scale * meant_cross(printed);
  // Drawn with the correction 1 / printer_scale, a centre c lands at printer_scale · margin + c
  // + shift.
  const double centre = measured.wanted - shift - printer_scale * printed.margin;
  const double centre_twips = std::round(centre * kTwipsPerMillimetre);
  if (centre_twips < 0 || centre_twips > fields.centre_max) {
    return refuse(std::string(fields.wanted) + "に届きません：中心 " + fields.centre +
                  " は 0 から " + std::to_string(fields.centre_max) +
                  " twips の間でなければならず、計算では " +
                  std::to_string(static_cast<long long>(centre_twips)) + " twips です。");
  }
  return {{centre_twips, 1 / printer_scale}, {}};
}

}  // namespace

double meant_cross(const PrintedAxis& printed) {
  return printed.margin + printed.scale * printed.centre;
}

Calibration solve_calibration(const PrintedAxis& printed_x, const MeasuredAxis& measured_x,
                              const PrintedAxis& printed_y, const MeasuredAxis& measured_y) {
  const AxisSolution x = solve_axis(printed_x, measured_x, kX);
  if (!x.refusal.empty()) return {{}, {}, x.refusal};
  const AxisSolution y = solve_axis(printed_y, measured_y, kY);
  if (!y.refusal.empty()) return {{}, {}, y.refusal};
  return {x.axis, y.axis, {}};
}

}  // namespace wulff
