#include "core/crystal/state_cell.h"

#include "core/base/stereo_state.h"

namespace wulff {

Cell cell_of(const StereoState& s) {
  return {.a = s.at, .b = s.bt, .c = s.ct, .alpha = s.alphat, .beta = s.betat, .gamma = s.gammat};
}

void set_cell(StereoState& s, const Cell& cell) {
  s.at = cell.a;
  s.bt = cell.b;
  s.ct = cell.c;
  s.alphat = cell.alpha;
  s.betat = cell.beta;
  s.gammat = cell.gamma;
}

}  // namespace wulff
