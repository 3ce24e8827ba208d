#include "core/geometry/lattice_geometry.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {
namespace {

// Where the vectors a, b and c start in a basis table.
constexpr std::size_t kA = 0, kB = 3, kC = 6;

using CrossProComponent = double (*)(double, double, double, double, double, double, double);
constexpr std::array<CrossProComponent, 3> kCrossPro{&CrossProX, &CrossProY, &CrossProZ};

// Component `axis` (x, y, z) of (u x w) / dv, for the direct basis vectors that start at u and w
// in kDirect.
double direct_cross(const StereoState& s, std::size_t u, std::size_t w, std::size_t axis,
                    double dv) {
  return kCrossPro[axis](s.*kDirect[u], s.*kDirect[u + 1], s.*kDirect[u + 2], s.*kDirect[w],
                         s.*kDirect[w + 1], s.*kDirect[w + 2], dv);
}

}  // namespace

void calc_direct_basis(StereoState& s) {
  const double ca = d_cos(s.alphat);
  const double cb = d_cos(s.betat);
  const double cg = d_cos(s.gammat);
  const double sg = d_sin(s.gammat);

  s.dir_xa = s.s_dir_xa = s.at;
  s.dir_ya = s.s_dir_ya = 0;
  s.dir_za = s.s_dir_za = 0;

  s.dir_xb = s.s_dir_xb = zero_adj(s.bt * cg);
  s.dir_yb = s.s_dir_yb = zero_adj(s.bt * sg);
  s.dir_zb = s.s_dir_zb = 0;

  s.dir_xc = s.s_dir_xc = zero_adj(s.ct * cb);
  s.dir_yc = s.s_dir_yc = zero_adj(s.ct * (ca - cb * cg) / sg);
  s.dir_zc = s.s_dir_zc =
      zero_adj(s.ct * std::sqrt(1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg) / sg);
}

void calc_reciprocal_basis(StereoState& s) {
  std::array<double, 3> b_cross_c{};
  for (std::size_t axis = 0; axis < 3; ++axis) b_cross_c[axis] = direct_cross(s, kB, kC, axis, 1);
  const double volume =
      DotPro(s.dir_xa, s.dir_ya, s.dir_za, b_cross_c[0], b_cross_c[1], b_cross_c[2]);

  // a* = (b x c) / V, b* = (c x a) / V, c* = (a x b) / V: each vector from the next two in turn.
  for (std::size_t v = kA; v <= kC; v += 3) {
    const std::size_t next = (v + 3) % 9, after_next = (v + 6) % 9;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const double component = direct_cross(s, next, after_next, axis, volume);
      s.*kReciprocal[v + axis] = s.*kSavedReciprocal[v + axis] = component;
    }
  }
}

void calc_projection_frame(StereoState& s) {
  const double gx = s.ht * s.xat + s.kt * s.xbt + s.lt * s.xct;
  const double gy = s.ht * s.yat + s.kt * s.ybt + s.lt * s.yct;
  const double gz = s.ht * s.zat + s.kt * s.zbt + s.lt * s.zct;
  const double length = std::sqrt(gx * gx + gy * gy + gz * gz);
  s.SL1 = -gx / length;
  s.SL2 = -gy / length;
  s.SL3 = -gz / length;

  const double norm = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2 + s.SL3 * s.SL3);
  const double rho = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2);
  const double rho_n = rho / norm;
  const double nz = s.SL3 / norm;
  // Along the crystal z axis the azimuth has no value; take 0 so that y stays the crystal y.
  const double cos_phi = rho == 0 ? 1 : s.SL1 / rho;
  const double sin_phi = rho == 0 ? 0 : s.SL2 / rho;

  s.CS11 = cos_phi * rho_n;
  s.CS12 = sin_phi * rho_n;
  s.CS13 = nz;
  s.CS21 = -sin_phi;
  s.CS22 = cos_phi;
  s.CS23 = 0;
  s.CS31 = -nz * cos_phi;
  s.CS32 = -nz * sin_phi;
  s.CS33 = rho_n;
}

double rotax(const StereoState& s, double px, double py, double pz) {
  return s.CS11 * px + s.CS12 * py + s.CS13 * pz;
}

double rotay(const StereoState& s, double px, double py, double pz) {
  return s.CS21 * px + s.CS22 * py + s.CS23 * pz;
}

double rotaz(const StereoState& s, double px, double py, double pz) {
  return s.CS31 * px + s.CS32 * py + s.CS33 * pz;
}

}  // namespace wulff
