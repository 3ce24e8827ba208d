#pragma once

#include <string>

namespace wulff {

struct StereoState;

// One change event of a net style spinner (VScroll4 .. VScroll11, by number): steps the setting
// by one towards the new position against its LastVs (none when equal), applies the limits in
// their order, stores LastVs := position and returns the text its box shows (a number, or the
// palette or line-type name). Any other spinner number changes nothing and returns "".
std::string step_net_style(StereoState& state, int spinner, int position);

}  // namespace wulff
