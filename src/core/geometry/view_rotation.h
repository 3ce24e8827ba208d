#pragma once

namespace wulff {

struct StereoState;

// Coefficients of v = alpha A + beta B + gamma C over the rotated reciprocal basis A = (xatt,
// yatt, zatt), B = (xbtt, ...), C = (xctt, ...), by Cramer's rule: the indices of the lattice
// plane whose normal points along v (view coordinates).
double solve_coef_a(const StereoState& state, double vx, double vy, double vz);
double solve_coef_b(const StereoState& state, double vx, double vy, double vz);
double solve_coef_c(const StereoState& state, double vx, double vy, double vz);

}  // namespace wulff
