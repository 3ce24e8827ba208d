#pragma once

#include <optional>
#include <string_view>

#include "core/crystal/cell.h"

namespace wulff {

// The value of a cell a refusal is about.
enum class CellValue { kA, kB, kC, kAlpha, kBeta, kGamma, kWholeCell };

// Why a cell is refused.
enum class CellRule {
  kNotFinite,          // NaN or an infinity
  kLengthNotPositive,  // an edge of zero or less
  kAngleOutOfRange,    // an angle not strictly between 0 and 180 degrees
  kNotReal,            // three angles that close no parallelepiped (whole cell only)
};

// What is wrong with a cell, as facts each front end words in its own language.
struct CellRefusal {
  CellValue value;
  CellRule rule;
  friend bool operator==(const CellRefusal&, const CellRefusal&) = default;
};

// A value of the cell (not kWholeCell), and its symbol as refusals name it (a, b, c, α, β, γ;
// UTF-8; empty for kWholeCell).
double cell_value(const Cell& cell, CellValue value);
std::string_view cell_value_symbol(CellValue value);

// The first fault of the cell, taking a, b, c, alpha, beta, gamma in turn and the whole cell only
// once every value passes; nothing for a cell whose bases the engine can build.
//
// Real: D = 1 - cos²α - cos²β - cos²γ + 2 cosα cosβ cosγ, the squared volume of the cell with
// unit edges, must exceed 1e-12 (a volume above 1e-6 of a·b·c). D is negative for angles no
// parallelepiped has (α + β < γ with the others at 90°) and zero for a flat one (α + β = γ,
// α + β + γ = 360°); the margin refuses flat cells that rounding leaves just above zero, whose
// reciprocal basis would divide by a vanishing volume.
std::optional<CellRefusal> check_cell(const Cell& cell);

}  // namespace wulff
