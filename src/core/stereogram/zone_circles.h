#pragma once

namespace wulff {

struct StereoState;

// Draws, on the surface OutDev names, the zone circle of every listed low-index direction of
// the <100> and <110> kinds: a diameter when the axis lies on the primitive, nothing when it
// is at the centre (the primitive circle is the zone), otherwise the arc through the rim points
// A, B and the zone pole Q nearest the centre, or a chain of lines through the zone's poles
// when the circle's device radius exceeds Limit_r. Records Q (row 1) and the zone's poles
// (rows 2..50) in dr_sel.
void draw_zone_circles(StereoState& state);

}  // namespace wulff
