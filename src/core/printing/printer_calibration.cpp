#include "core/printing/printer_calibration.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/base/number_text.h"
#include "core/base/units.h"
#include "core/printing/calibration_file.h"
#include "core/printing/calibration_page.h"
#include "core/printing/printer_settings.h"

namespace wulff {
namespace {

// A printer that scales by more than a fifth is not one to correct: the rule was misread.
constexpr double kLeastRule = 0.8;
constexpr double kMostRule = 1.2;

// Readings are typed to a tenth of a millimetre: half of that is no difference.
constexpr double kReadingTolerance = 0.05 + 1e-9;

// The names of one axis's fields as the calibration dialog shows them.
struct AxisFields {
  const char* cross;
  const char* rule;
  const char* wanted;
  const char* sheet;   // the sheet's extent along the axis
  const char* margin;  // the printer's margin on the axis, as the page's record names it
  const char* centre;  // the print centre on the axis
  const char* scale;   // the correction on the axis
  int centre_max;      // the print centre's largest value, twips
};

constexpr AxisFields kX{
    "十字（左端から）", "横の目盛", "ネットの中心（左端から）", "幅", "左の余白", "中心 X",
    "横の倍率",         kPrCntXMax};
constexpr AxisFields kY{
    "十字（上端から）", "縦の目盛", "ネットの中心（上端から）", "高さ", "上の余白", "中心 Y",
    "縦の倍率",         kPrCntYMax};

// No sheet a printer takes is longer: a larger number in a page's record was not printed.
constexpr double kLongestSheetMillimetres = 5000;

std::string millimetres(double value) { return millimetre_text(value) + " mm"; }

double tenths(double mm) { return std::round(mm * 10) / 10; }

std::string net_of_radius(double radius_mm) {
  return "直径 " + plain_decimal_text(2 * radius_mm / 10) + " cm のネット";
}

struct AxisSolution {
  CalibratedAxis axis;
  std::string refusal;
  bool confirmed = false;
};

AxisSolution refuse(std::string reason) { return {{}, std::move(reason)}; }

std::string sheet_extent(const PrintedAxis& printed, const AxisFields& fields) {
  return std::string("用紙の") + fields.sheet + " " + millimetres(printed.sheet);
}

std::string number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return text.data();
}

// Why the record of the printed page holds no page a printer printed, naming the value, or
// nothing: a hand-edited record must not carry an infinity or a NaN into the settings.
std::string record_refusal(const PrintedAxis& printed, const AxisFields& fields) {
  const auto refuse = [](const std::string& what, double value) {
    return "校正ページの記録にある" + what + " " + number(value) +
           " は印刷したページの値になりません。校正ページを印刷し直してください。";
  };
  if (!(printed.sheet > 0 && printed.sheet <= kLongestSheetMillimetres)) {
    return refuse(std::string("用紙の") + fields.sheet, printed.sheet);
  }
  if (!(printed.margin >= 0 && printed.margin < printed.sheet)) {
    return refuse(fields.margin, printed.margin);
  }
  const double centre_twips = printed.centre * kTwipsPerMillimetre;
  if (!(centre_twips >= 0 && centre_twips <= fields.centre_max)) {
    return refuse(fields.centre, centre_twips);
  }
  if (!(printed.scale >= kLeastCorrection && printed.scale <= kMostCorrection)) {
    return refuse(fields.scale, printed.scale);
  }
  if (!(printed.rule >= 0 && printed.rule <= kCalibrationScaleMillimetres)) {
    return refuse(fields.rule, printed.rule);
  }
  if (!std::isfinite(printed.stated))
    return refuse(std::string(fields.cross) + "の位置", printed.stated);
  return {};
}

// Why the measurements cannot be taken as they are, or nothing.
std::string reading_refusal(const PrintedAxis& printed, const MeasuredAxis& measured,
                            const AxisFields& fields) {
  if (!(measured.cross > 0 && measured.cross < printed.sheet)) {
    return std::string(fields.cross) + "が用紙の外です（" + sheet_extent(printed, fields) +
           "、入力：" + millimetres(measured.cross) +
           "）。用紙の端から十字の中心までを測ってください。";
  }
  if (!(printed.rule > 0)) {
    return std::string(fields.rule) +
           "がこの校正ページにはありません。十字が用紙に収まる中心で印刷し直してください。";
  }
  const double least = kLeastRule * printed.rule, most = kMostRule * printed.rule;
  if (!(measured.rule >= least && measured.rule <= most)) {
    return std::string(fields.rule) + "は " + millimetres(least) + " から " + millimetres(most) +
           " の間に測れるはずです（入力：" + millimetres(measured.rule) +
           "）。目盛の端から端までを測ってください。";
  }
  return {};
}

// Why the net cannot have its centre there on this sheet, or nothing.
std::string wanted_refusal(const PrintedAxis& printed, const MeasuredAxis& measured,
                           const AxisFields& fields, double net_radius_mm) {
  if (!(measured.wanted > 0 && measured.wanted < printed.sheet)) {
    return std::string(fields.wanted) + "が用紙の外です（" + sheet_extent(printed, fields) + "）。";
  }
  const double least = net_radius_mm, most = printed.sheet - net_radius_mm;
  if (least > most) {
    return net_of_radius(net_radius_mm) + "は" + sheet_extent(printed, fields) + "に収まりません。";
  }
  if (measured.wanted < least - kReadingTolerance || measured.wanted > most + kReadingTolerance) {
    return net_of_radius(net_radius_mm) + "が用紙に収まるよう、" + fields.wanted + "は " +
           millimetres(least) + " から " + millimetres(most) + " の間にしてください。";
  }
  return {};
}

// Whether a page printed with the calibration in force reads as that calibration says.
bool reads_as_stated(const PrintedAxis& printed, const MeasuredAxis& measured,
                     const CalibratedAxis& current) {
  const double expected = printed.margin / current.scale + printed.centre + current.shift;
  return printed.scale == current.scale &&
         std::abs(measured.cross - tenths(expected)) <= kReadingTolerance &&
         std::abs(measured.rule - printed.rule) <= kReadingTolerance;
}

AxisSolution solve_axis(const PrintedAxis& printed, const MeasuredAxis& measured,
                        const AxisFields& fields, double net_radius_mm,
                        const CalibratedAxis* current) {
  if (std::string reason = record_refusal(printed, fields); !reason.empty()) {
    return refuse(std::move(reason));
  }
  if (std::string reason = reading_refusal(printed, measured, fields); !reason.empty()) {
    return refuse(std::move(reason));
  }
  if (std::string reason = wanted_refusal(printed, measured, fields, net_radius_mm);
      !reason.empty()) {
    return refuse(std::move(reason));
  }
  // The rule's ratio alone, so that a reading of the full length gives the same correction back.
  double correction = printed.scale * (printed.rule / measured.rule);
  if (!(correction >= kLeastCorrection && correction <= kMostCorrection)) {
    return refuse(std::string(fields.rule) + "から求めた倍率 " + percent_text(correction) + " は " +
                  percent_text(kLeastCorrection) + " から " + percent_text(kMostCorrection) +
                  " の間でなければなりません。目盛の端から端までを測り直してください。");
  }
  double printer_scale = 1 / correction;
  double shift = measured.cross - printer_scale * (printed.margin + printed.scale * printed.centre);
  const bool holds = current != nullptr && reads_as_stated(printed, measured, *current);
  if (holds) {
    correction = current->scale;
    printer_scale = 1 / correction;
    shift = current->shift;
  }
  // Drawn with the correction, a centre c lands at printer_scale · margin + c + shift.
  const double origin = shift + printer_scale * printed.margin;
  const bool same_centre =
      holds &&
      std::abs(measured.wanted - tenths(wanted_centre(printed, *current))) <= kReadingTolerance;
  const double centre_twips = same_centre
                                  ? current->centre_twips
                                  : std::round((measured.wanted - origin) * kTwipsPerMillimetre);
  if (!(centre_twips >= 0 && centre_twips <= fields.centre_max)) {
    return refuse(std::string(fields.wanted) + "は、このプリンターでは " + millimetres(origin) +
                  " から " + millimetres(origin + fields.centre_max / kTwipsPerMillimetre) +
                  " の間にしてください（入力：" + millimetres(measured.wanted) + "）。");
  }
  return {{centre_twips, correction, shift}, {}, same_centre};
}

}  // namespace

double wanted_centre(const PrintedAxis& printed, const CalibratedAxis& current) {
  return printed.margin / current.scale + current.centre_twips / kTwipsPerMillimetre +
         current.shift;
}

Calibration solve_calibration(const PrintedAxis& printed_x, const MeasuredAxis& measured_x,
                              const PrintedAxis& printed_y, const MeasuredAxis& measured_y,
                              double net_radius_mm,
                              const std::optional<CurrentCalibration>& current) {
  const AxisSolution x =
      solve_axis(printed_x, measured_x, kX, net_radius_mm, current ? &current->x : nullptr);
  if (!x.refusal.empty()) return {{}, {}, x.refusal};
  const AxisSolution y =
      solve_axis(printed_y, measured_y, kY, net_radius_mm, current ? &current->y : nullptr);
  if (!y.refusal.empty()) return {{}, {}, y.refusal};
  return {x.axis, y.axis, {}, x.confirmed && y.confirmed};
}

}  // namespace wulff
