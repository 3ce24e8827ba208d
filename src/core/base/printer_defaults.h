#pragma once

namespace wulff {

// The printer settings, in twips, of a new window and of a missing or unreadable prset.dat.
inline constexpr double kDefaultLimitR = 15000;
inline constexpr double kDefaultPrintCentreX = 5700;
inline constexpr double kDefaultPrintCentreY = 7000;

}  // namespace wulff
