#pragma once

#include "core/crystal/cell.h"

namespace wulff {

struct StereoState;

// The cell the engine calculates with: at, bt, ct and alphat, betat, gammat.
Cell cell_of(const StereoState& state);
void set_cell(StereoState& state, const Cell& cell);

}  // namespace wulff
