#pragma once

namespace wulff {

struct StereoState;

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
