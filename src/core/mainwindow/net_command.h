#pragma once

#include <string_view>

namespace wulff {

struct StereoState;

// The smallest and largest map diameter the diameter box commits, in cm.
inline constexpr double kMinMapD = 1;
inline constexpr double kMaxMapD = 20;

// The net command: OutDev := ds, clears the picture, flips fWulff and draws the net. (Showing
// the net-print button is the window's part.)
void wulff_net_command(StereoState& state);

// Enter in the diameter box: MapD := the number in the text, kept within [kMinMapD, kMaxMapD].
// Returns the committed MapD.
double commit_map_diameter(StereoState& state, std::string_view text);

}  // namespace wulff
