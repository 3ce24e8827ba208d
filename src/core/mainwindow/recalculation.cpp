#include "core/mainwindow/recalculation.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/base/discarding_surface.h"
#include "core/base/drawing_surface.h"
#include "core/base/number_reader.h"
#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/base/stereogram_picture_view.h"
#include "core/geometry/lattice_geometry.h"
#include "core/stereogram/coordinate_mapping.h"
#include "core/stereogram/pole_tables.h"
#include "core/wulffnet/draw_wulff_net.h"

namespace wulff {
namespace {

constexpr double kCentreMarkRadius = 30;  // twips

void copy_basis(StereoState& s, const BasisFields& from, const BasisFields& to) {
  for (std::size_t i = 0; i < from.size(); ++i) s.*to[i] = s.*from[i];
}

// Each vector through the frame, then the in-plane turn (both turned components from the
// unturned ones).
void rotate_basis_into_view(StereoState& s, const BasisFields& from, const BasisFields& to) {
  for (std::size_t v = 0; v < from.size(); v += 3) {
    const double p = s.*from[v], q = s.*from[v + 1], r = s.*from[v + 2];
    const double x = rotax(s, p, q, r);
    const double y = rotay(s, p, q, r);
    const double z = rotaz(s, p, q, r);
    s.*to[v] = x;
    s.*to[v + 1] = s.Coss * y + s.Sins * z;
    s.*to[v + 2] = s.Coss * z - s.Sins * y;
  }
}

double& index_of(StereoState& s, DirectionIndex index) {
  switch (index) {
    case DirectionIndex::kH:
      return s.ht;
    case DirectionIndex::kK:
      return s.kt;
    case DirectionIndex::kL:
      return s.lt;
  }
  return s.ht;
}

int& last_position_of(StereoState& s, DirectionIndex index) {
  switch (index) {
    case DirectionIndex::kH:
      return s.LastVs1;
    case DirectionIndex::kK:
      return s.LastVs2;
    case DirectionIndex::kL:
      return s.LastVs3;
  }
  return s.LastVs1;
}

}  // namespace

// The bases are built on a scratch state holding only the cell, exactly as the recalculation
// builds them, so that the answer matches the frame it would compute.
bool has_projection_direction(const StereoState& s) {
  const auto cell = std::make_unique<StereoState>();
  cell->at = s.at;
  cell->bt = s.bt;
  cell->ct = s.ct;
  cell->alphat = s.alphat;
  cell->betat = s.betat;
  cell->gammat = s.gammat;
  calc_direct_basis(*cell);
  calc_reciprocal_basis(*cell);
  const StereoState& c = *cell;
  const double gx = s.ht * c.reci_xa + s.kt * c.reci_xb + s.lt * c.reci_xc;
  const double gy = s.ht * c.reci_ya + s.kt * c.reci_yb + s.lt * c.reci_yc;
  const double gz = s.ht * c.reci_za + s.kt * c.reci_zb + s.lt * c.reci_zc;
  const double squared = gx * gx + gy * gy + gz * gz;
  return squared > 0 && std::isfinite(squared);
}

namespace {

// The bases, the frame and the tables, with the tables' marks and zone circles drawn on the
// picture as they are made.
void calculate(StereoState& s) {
  calc_direct_basis(s);
  calc_reciprocal_basis(s);
  copy_basis(s, kReciprocal, kFrameBasis);
  calc_projection_frame(s);
  copy_basis(s, kSavedReciprocal, kReciprocal);
  rotate_basis_into_view(s, kReciprocal, kViewReciprocal);
  copy_basis(s, kSavedDirect, kDirect);
  rotate_basis_into_view(s, kDirect, kViewDirect);

  calc_plane_poles(s);
  calc_direction_poles(s);
}

}  // namespace

bool calc_and_draw(StereoState& s) {
  if (!has_projection_direction(s)) return false;
  s.fincalc = 1;
  if (s.picture_view != nullptr) {
    // The view draws the whole picture; the engine's own marks go nowhere.
    DiscardingSurface discarded;
    DrawingSurface* picture = std::exchange(s.PictureStereo, &discarded);
    calculate(s);
    s.PictureStereo = picture;
    if (s.OutObj == &discarded) s.OutObj = picture;
    s.picture_view->draw_calculated(s);
    return true;
  }
  DrawingSurface& picture = *s.PictureStereo;
  picture.Cls();
  if (s.fWulff == 1) draw_wulff_net(s);
  calculate(s);
  picture.Circle(kScreenCentreX, kScreenCentreY, kScreenScale * s.MapD * 100);
  picture.Circle(kScreenCentreX, kScreenCentreY, kCentreMarkRadius);
  return true;
}

void wulff_ok_command(StereoState& s) {
  if (s.fincalc == 1) {
    calc_and_draw(s);
  } else {
    draw_wulff_net(s);
  }
}

std::string commit_direction_index(StereoState& s, DirectionIndex index, std::string_view text) {
  double& value = index_of(s, index);
  value = read_number(text);
  return plain_decimal_text(value);
}

std::string step_direction_index(StereoState& s, DirectionIndex index, int position) {
  double& value = index_of(s, index);
  int& last_position = last_position_of(s, index);
  if (position > last_position) value += 1;
  if (position < last_position) value -= 1;
  last_position = position;
  if (s.ht != 0 || s.kt != 0 || s.lt != 0) calc_and_draw(s);
  return plain_decimal_text(value);
}

}  // namespace wulff
