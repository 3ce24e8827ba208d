#pragma once

#include <optional>

#include "core/crystal/cell.h"
#include "core/crystal/pole.h"

namespace wulff {

struct StereoState;

// How the crystal lies in a calculated view: its cell, the projection direction and the turn
// about it. Positions on the picture compare only within one view.
struct PictureView {
  Cell cell;
  double h = 0, k = 0, l = 0;
  double coss = 1, sins = 0;
  friend bool operator==(const PictureView&, const PictureView&) = default;
};

PictureView picture_view_of(const StereoState& state);

// What a click on the picture picked: a marked pole, or (in 自由回転) a point, at its position in
// stereogram units (X right, Y up, the primitive's radius 100) in the view it was picked in.
struct PicturePick {
  std::optional<Pole> pole;
  double x = 0, y = 0;
  PictureView view;
};

// The pole whose marker lies nearest to (x, y) twips on the picture and within reach twips of it:
// the plane poles and, when shown, the direction poles; the earliest in the tables wins a tie.
// None before the first calculation.
std::optional<PicturePick> nearest_marked_pole(const StereoState& state, bool directions, double x,
                                               double y, double reach);

// The pole as the tables of the calculation hold it: a plane pole, or a direction pole whether
// shown or not. None when the view leaves it out (the lower hemisphere, beyond the index range or
// the length cut-off) or before the first calculation.
std::optional<PicturePick> pole_in_view(const StereoState& state, const Pole& pole);

// The point at (x, y) twips on the picture; none outside the primitive circle.
std::optional<PicturePick> picked_point(const StereoState& state, double x, double y);

// Marks a picked pole as the engine marks a pointed one and keeps it for ▲: a previous mark is
// removed by recalculating, pointedPx and pointedPy take the pole's position and a ring goes
// round its marker. False, with nothing changed, when the previous mark cannot be removed.
bool point_at_pole(StereoState& state, const PicturePick& pick);

// The angle in degrees between the pick and the centre of its view, undoing the projection.
double angle_from_centre_degrees(const PicturePick& pick);

// The angle in degrees between two picks: from the cell's metric when both are poles of one cell,
// never folded by symmetry; from their positions when either is a point and both lie in one view;
// none otherwise.
std::optional<double> angle_between_picks_degrees(const PicturePick& a, const PicturePick& b);

}  // namespace wulff
