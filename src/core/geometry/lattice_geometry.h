#pragma once

#include <array>

#include "core/base/stereo_state.h"

namespace wulff {

// The nine components of a basis, in the order a, b, c and x, y, z within each vector: the
// bases of the state as tables, so that code can treat each basis and each vector alike.
using BasisFields = std::array<double StereoState::*, 9>;

inline constexpr BasisFields kDirect{
    &StereoState::dir_xa, &StereoState::dir_ya, &StereoState::dir_za,
    &StereoState::dir_xb, &StereoState::dir_yb, &StereoState::dir_zb,
    &StereoState::dir_xc, &StereoState::dir_yc, &StereoState::dir_zc};
inline constexpr BasisFields kSavedDirect{
    &StereoState::s_dir_xa, &StereoState::s_dir_ya, &StereoState::s_dir_za,
    &StereoState::s_dir_xb, &StereoState::s_dir_yb, &StereoState::s_dir_zb,
    &StereoState::s_dir_xc, &StereoState::s_dir_yc, &StereoState::s_dir_zc};
inline constexpr BasisFields kReciprocal{
    &StereoState::reci_xa, &StereoState::reci_ya, &StereoState::reci_za,
    &StereoState::reci_xb, &StereoState::reci_yb, &StereoState::reci_zb,
    &StereoState::reci_xc, &StereoState::reci_yc, &StereoState::reci_zc};
inline constexpr BasisFields kSavedReciprocal{
    &StereoState::s_reci_xa, &StereoState::s_reci_ya, &StereoState::s_reci_za,
    &StereoState::s_reci_xb, &StereoState::s_reci_yb, &StereoState::s_reci_zb,
    &StereoState::s_reci_xc, &StereoState::s_reci_yc, &StereoState::s_reci_zc};
inline constexpr BasisFields kFrameBasis{&StereoState::xat, &StereoState::yat, &StereoState::zat,
                                         &StereoState::xbt, &StereoState::ybt, &StereoState::zbt,
                                         &StereoState::xct, &StereoState::yct, &StereoState::zct};
inline constexpr BasisFields kViewReciprocal{
    &StereoState::xatt, &StereoState::yatt, &StereoState::zatt,
    &StereoState::xbtt, &StereoState::ybtt, &StereoState::zbtt,
    &StereoState::xctt, &StereoState::yctt, &StereoState::zctt};
inline constexpr BasisFields kViewDirect{
    &StereoState::z_xatt, &StereoState::z_yatt, &StereoState::z_zatt,
    &StereoState::z_xbtt, &StereoState::z_ybtt, &StereoState::z_zbtt,
    &StereoState::z_xctt, &StereoState::z_yctt, &StereoState::z_zctt};

// Direct basis a, b, c of the cell (at, bt, ct, alphat, betat, gammat) in the crystal frame: a
// along +x, b in the x-y plane. Writes the working and the saved copy; components below 1e-5
// are snapped to 0 so that a right-angled cell gives an exact unit matrix.
void calc_direct_basis(StereoState& state);

// Reciprocal basis a*, b*, c* of the working direct basis (a* . a = 1, no factor 2 pi). Writes
// the working and the saved copy.
void calc_reciprocal_basis(StereoState& state);

// Projection frame for the direction g = ht a* + kt b* + lt c* over the frame basis (xat ...
// zct): SL1..SL3 = -g / |g| and the rows CS1x (view axis, the pole of g lies on its negative
// side), CS2x (vertical, no crystal z component) and CS3x (horizontal, CS1x x CS2x). g must not
// be the zero vector.
void calc_projection_frame(StereoState& state);

// View coordinates x, y, z of a vector (px, py, pz) of the crystal frame: rows 1, 2, 3 of the
// frame matrix applied to it.
double rotax(const StereoState& state, double px, double py, double pz);
double rotay(const StereoState& state, double px, double py, double pz);
double rotaz(const StereoState& state, double px, double py, double pz);

}  // namespace wulff
