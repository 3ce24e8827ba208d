#include "core/geometry/lattice_geometry.h"

#include <cmath>

#include "core/base/stereo_state.h"
#include "core/geometry/vector_primitives.h"

namespace wulff {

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
  const double wx = CrossProX(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, 1);
  const double wy = CrossProY(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, 1);
  const double wz = CrossProZ(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, 1);
  const double volume = DotPro(s.dir_xa, s.dir_ya, s.dir_za, wx, wy, wz);

  // a* = (b x c) / V, b* = (c x a) / V, c* = (a x b) / V.
  s.reci_xa = s.s_reci_xa =
      CrossProX(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, volume);
  s.reci_ya = s.s_reci_ya =
      CrossProY(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, volume);
  s.reci_za = s.s_reci_za =
      CrossProZ(s.dir_xb, s.dir_yb, s.dir_zb, s.dir_xc, s.dir_yc, s.dir_zc, volume);
  s.reci_xb = s.s_reci_xb =
      CrossProX(s.dir_xc, s.dir_yc, s.dir_zc, s.dir_xa, s.dir_ya, s.dir_za, volume);
  s.reci_yb = s.s_reci_yb =
      CrossProY(s.dir_xc, s.dir_yc, s.dir_zc, s.dir_xa, s.dir_ya, s.dir_za, volume);
  s.reci_zb = s.s_reci_zb =
      CrossProZ(s.dir_xc, s.dir_yc, s.dir_zc, s.dir_xa, s.dir_ya, s.dir_za, volume);
  s.reci_xc = s.s_reci_xc =
      CrossProX(s.dir_xa, s.dir_ya, s.dir_za, s.dir_xb, s.dir_yb, s.dir_zb, volume);
  s.reci_yc = s.s_reci_yc =
      CrossProY(s.dir_xa, s.dir_ya, s.dir_za, s.dir_xb, s.dir_yb, s.dir_zb, volume);
  s.reci_zc = s.s_reci_zc =
      CrossProZ(s.dir_xa, s.dir_ya, s.dir_za, s.dir_xb, s.dir_yb, s.dir_zb, volume);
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
