#include "core/wulffnet/net_styles.h"

#include <iterator>

#include "core/base/stereo_state.h"
#include "core/wulffnet/palette.h"

namespace wulff {
namespace {

using Setting = int StereoState::*;

// The limits, applied after the step in this order. A thick interval or width stays above its
// thin partner and a thin one below its thick partner, so neither can pass the other; none may
// fall to 0.
template <Setting thick, Setting thin>
void keep_thick_above(StereoState& s) {
  if (s.*thick <= s.*thin) ++(s.*thick);
  if (s.*thick <= 0) s.*thick = 1;
}

template <Setting thin, Setting thick>
void keep_thin_below(StereoState& s) {
  if (s.*thin >= s.*thick) --(s.*thin);
  if (s.*thin <= 0) s.*thin = 1;
}

template <Setting setting, int kHighest>
void keep_in_table(StereoState& s) {
  if (s.*setting <= 0) s.*setting = 0;
  if (s.*setting >= kHighest) s.*setting = kHighest;
}

enum class Shown { kNumber, kColorName, kLineTypeName };

struct Spinner {
  Setting setting;
  Setting last_position;
  void (*limit)(StereoState&);
  Shown shown;
};

using S = StereoState;
constexpr int kFirstSpinner = 4;
constexpr int kLastColor = static_cast<int>(kPalette.size()) - 1;
constexpr int kLastLineType = static_cast<int>(kLineTypeNames.size()) - 1;
// VScroll4 .. VScroll11.
constexpr Spinner kSpinners[] = {
    {&S::ThickInterval, &S::LastVs4, keep_thick_above<&S::ThickInterval, &S::ThinInterval>,
     Shown::kNumber},
    {&S::ThinInterval, &S::LastVs5, keep_thin_below<&S::ThinInterval, &S::ThickInterval>,
     Shown::kNumber},
    {&S::ThickColor, &S::LastVs6, keep_in_table<&S::ThickColor, kLastColor>, Shown::kColorName},
    {&S::ThinColor, &S::LastVs7, keep_in_table<&S::ThinColor, kLastColor>, Shown::kColorName},
    {&S::ThickWidth, &S::LastVs8, keep_thick_above<&S::ThickWidth, &S::ThinWidth>, Shown::kNumber},
    {&S::ThinWidth, &S::LastVs9, keep_thin_below<&S::ThinWidth, &S::ThickWidth>, Shown::kNumber},
    {&S::ThickStyle, &S::LastVs10, keep_in_table<&S::ThickStyle, kLastLineType>,
     Shown::kLineTypeName},
    {&S::ThinStyle, &S::LastVs11, keep_in_table<&S::ThinStyle, kLastLineType>,
     Shown::kLineTypeName},
};

std::string shown_text(Shown shown, int value) {
  switch (shown) {
    case Shown::kColorName:
      return std::string(kPalette[value].name);
    case Shown::kLineTypeName:
      return std::string(kLineTypeNames[value]);
    case Shown::kNumber:
      break;
  }
  return std::to_string(value);
}

}  // namespace

std::string step_net_style(StereoState& state, int spinner, int position) {
  const int index = spinner - kFirstSpinner;
  if (index < 0 || index >= static_cast<int>(std::size(kSpinners))) return {};
  const Spinner& s = kSpinners[index];
  int& last_position = state.*s.last_position;
  // One step however far the position moved, so a thumb drag counts as a single click.
  state.*s.setting += (position > last_position) - (position < last_position);
  s.limit(state);
  last_position = position;
  return shown_text(s.shown, state.*s.setting);
}

}  // namespace wulff
