#include "core/crystal/cell_check.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/crystal/cell.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {
namespace {

// The squared volume of the cell with unit edges below which it counts as flat.
constexpr double kMinimumRealness = 1e-12;

std::optional<CellRule> length_fault(double length) {
  if (!std::isfinite(length)) return CellRule::kNotFinite;
  if (length <= 0) return CellRule::kLengthNotPositive;
  return std::nullopt;
}

std::optional<CellRule> angle_fault(double degrees) {
  if (!std::isfinite(degrees)) return CellRule::kNotFinite;
  if (degrees <= 0 || degrees >= 180) return CellRule::kAngleOutOfRange;
  return std::nullopt;
}

}  // namespace

double cell_value(const Cell& cell, CellValue value) {
  const std::array<double, 6> values{cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma};
  return values.at(static_cast<size_t>(value));
}

std::string_view cell_value_symbol(CellValue value) {
  static constexpr std::array<std::string_view, 7> kSymbols{"a", "b", "c", "α", "β", "γ", ""};
  return kSymbols.at(static_cast<size_t>(value));
}

std::optional<CellRefusal> check_cell(const Cell& cell) {
  const std::array<std::pair<CellValue, double>, 3> lengths{
      {{CellValue::kA, cell.a}, {CellValue::kB, cell.b}, {CellValue::kC, cell.c}}};
  for (const auto& [value, length] : lengths) {
    if (const auto rule = length_fault(length)) return CellRefusal{value, *rule};
  }
  const std::array<std::pair<CellValue, double>, 3> angles{{{CellValue::kAlpha, cell.alpha},
                                                            {CellValue::kBeta, cell.beta},
                                                            {CellValue::kGamma, cell.gamma}}};
  for (const auto& [value, degrees] : angles) {
    if (const auto rule = angle_fault(degrees)) return CellRefusal{value, *rule};
  }

  const double ca = d_cos(cell.alpha), cb = d_cos(cell.beta), cg = d_cos(cell.gamma);
  const double realness = 1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg;
  if (realness <= kMinimumRealness) return CellRefusal{CellValue::kWholeCell, CellRule::kNotReal};
  return std::nullopt;
}

}  // namespace wulff
