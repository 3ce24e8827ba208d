#include "core/stereogram/pole_tables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/drawing_surface.h"
#include "core/base/stereo_state.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/stereographic_projection.h"
#include "core/stereogram/zone_circles.h"

namespace wulff {
namespace {

constexpr double kLabelFontSize = 7;
constexpr double kMarkRadius = 10;  // twips
// The screen placement: the marks go to the picture whatever device OutDev names.

struct Vector3 {
  double x, y, z;
};

double squared_length(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// A lattice basis in view coordinates.
struct Basis {
  Vector3 a, b, c;
};

// The columns of a pole table that one row fills: the projected position, the indices and the
// vector itself.
struct PoleRowFields {
  using RealColumn = Table<double> StereoState::*;
  using IndexColumn = Table<int> StereoState::*;
  RealColumn prj_y, prj_z;
  IndexColumn i, j, k;
  RealColumn x, y, z;
};

constexpr PoleRowFields kPlaneRow{
    &StereoState::pl_prj_y, &StereoState::pl_prj_z, &StereoState::pl_h,  &StereoState::pl_k,
    &StereoState::pl_l,     &StereoState::pl_gx,    &StereoState::pl_gy, &StereoState::pl_gz};
constexpr PoleRowFields kDirectionRow{
    &StereoState::dr_prj_y, &StereoState::dr_prj_z, &StereoState::dr_u,  &StereoState::dr_v,
    &StereoState::dr_w,     &StereoState::dr_rx,    &StereoState::dr_ry, &StereoState::dr_rz};

// Row `slot` of a pole table: the last projection, the indices i, j, k and the vector v.
void store_pole_row(StereoState& s, const PoleRowFields& table, int slot, int i, int j, int k,
                    const Vector3& v) {
  (s.*table.prj_y)[slot] = s.prj_y;
  (s.*table.prj_z)[slot] = s.prj_z;
  (s.*table.i)[slot] = i;
  (s.*table.j)[slot] = j;
  (s.*table.k)[slot] = k;
  (s.*table.x)[slot] = v.x;
  (s.*table.y)[slot] = v.y;
  (s.*table.z)[slot] = v.z;
}

bool is_low_index(int i, int j, int k) {
  return std::abs(i) <= 1 && std::abs(j) <= 1 && std::abs(k) <= 1;
}

void report_full_table(const StereoState& state) {
  if (state.Window != nullptr) state.Window->Print({{std::string("err : data too many")}});
}

// Projects every vector i a + j b + k c with indices in -skr..skr that passes the index filter
// and the cut-off |v| <= skr1 * the shortest basis vector, and hands each projected one to
// store(i, j, k, v) with prj_y, prj_z set; count is the table's count, which store advances.
// Returns false when the table was full (the message is printed and the enumeration ends).
template <typename Store>
bool enumerate_projected(StereoState& state, const Basis& basis, const int& count, Store store) {
  const double f = state.skr1;
  const auto scaled = [f](const Vector3& v) { return Vector3{f * v.x, f * v.y, f * v.z}; };
  const double cut_off = std::min({squared_length(scaled(basis.a)), squared_length(scaled(basis.b)),
                                   squared_length(scaled(basis.c))});
  const int n = state.skr;
  for (int i = -n; i <= n; ++i) {
    for (int j = -n; j <= n; ++j) {
      for (int k = -n; k <= n; ++k) {
        if (!chk_ijk(state, i, j, k, n)) continue;
        const Vector3 v{i * basis.a.x + j * basis.b.x + k * basis.c.x,
                        i * basis.a.y + j * basis.b.y + k * basis.c.y,
                        i * basis.a.z + j * basis.b.z + k * basis.c.z};
        if (squared_length(v) > cut_off) continue;
        if (count >= kTableLimit) {
          report_full_table(state);
          return false;
        }
        if (!calc_projected_r_point(state, v.x, v.y, v.z)) continue;
        store(i, j, k, v);
      }
    }
  }
  return true;
}

}  // namespace

void calc_plane_poles(StereoState& s) {
  s.PictureStereo->SetFontSize(kLabelFontSize);
  s.pl_n = 0;
  s.dr_sel_n = 0;
  const Basis reciprocal{
      {s.xatt, s.yatt, s.zatt}, {s.xbtt, s.ybtt, s.zbtt}, {s.xctt, s.yctt, s.zctt}};
  enumerate_projected(s, reciprocal, s.pl_n, [&s](int h, int k, int l, const Vector3& g) {
    store_pole_row(s, kPlaneRow, s.pl_n, h, k, l, g);
    if (is_low_index(h, k, l)) {
      plot_point(s, s.prj_z, s.prj_y);
      s.PictureStereo->Print({{static_cast<double>(h), PrintSep::kSemicolon},
                              {static_cast<double>(k), PrintSep::kSemicolon},
                              {static_cast<double>(l), PrintSep::kSemicolon}});
    }
    ++s.pl_n;
  });
}

void calc_direction_poles(StereoState& s) {
  s.PictureStereo->SetFontSize(kLabelFontSize);
  s.dr_n = 0;
  s.dr_sel_n = 0;
  const Basis direct{{s.z_xatt, s.z_yatt, s.z_zatt},
                     {s.z_xbtt, s.z_ybtt, s.z_zbtt},
                     {s.z_xctt, s.z_yctt, s.z_zctt}};
  // At most 26 directions have all indices in -1..1, well within the 501 entries of dr_sel.
  const bool complete =
      enumerate_projected(s, direct, s.dr_n, [&s](int u, int v, int w, const Vector3& r) {
        const int slot = s.dr_n;
        store_pole_row(s, kDirectionRow, slot, u, v, w, r);
        if (is_low_index(u, v, w)) {
          s.dr_sel[0][s.dr_sel_n] = slot;
          plot_point(s, s.prj_z, s.prj_y);
          ++s.dr_sel_n;
        }
        ++s.dr_n;
      });
  if (!complete) return;
  // The zone circles go to the picture, which they select from OutDev.
  s.OutDev = OutDevice::ds;
  draw_zone_circles(s);
}

bool chk_ijk(StereoState& state, int i, int j, int k, int n) {
  const double di = i, dj = j, dk = k;
  if (std::sqrt(di * di + dj * dj + dk * dk) > n) return false;
  state.ijk_work[0] = std::abs(i);
  state.ijk_work[1] = std::abs(j);
  state.ijk_work[2] = std::abs(k);
  return !div_same(state);
}

bool div_same(StereoState& state) {
  std::array<int, 4>& work = state.ijk_work;
  // Each round replaces values by remainders modulo the first non-zero slot, which keeps the
  // greatest common divisor and strictly lowers the largest value, held in slot 2.
  for (;;) {
    sort_ijk(state);
    const int m = get_m(state);
    if (m == 2) break;
    work[m + 1] %= work[m];
    if (m == 0) work[2] %= work[0];
  }
  return work[2] != 1;
}

int get_m(const StereoState& state) {
  if (state.ijk_work[0] != 0) return 0;
  if (state.ijk_work[1] != 0) return 1;
  return 2;
}

void sort_ijk(StereoState& state) {
  std::array<int, 4>& work = state.ijk_work;
  for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{1, 2}}) {
    if (work[second] < work[first]) std::swap(work[first], work[second]);
  }
}

void plot_point(const StereoState& state, double x, double y) {
  state.PictureStereo->Circle(kScreenCentreX + kScreenScale * state.MapD * x,
                              kScreenCentreY - kScreenScale * state.MapD * y, kMarkRadius);
}

}  // namespace wulff
