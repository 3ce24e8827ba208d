#pragma once

#include <QString>
#include <optional>

#include "core/crystal/pole_label.h"
#include "core/mainwindow/picture_pick.h"

namespace wulff {

// What the stereogram panel reads out for a pick, three ways: rich text with real overbars for
// the panel, plain text with U+0305 overlines for the status bar and the tooltip, and words for a
// screen reader (「1バー」 for a barred 1).
struct PickReadout {
  QString rich;
  QString plain;
  QString spoken;
};

// One pole: 「面 (1̄10)」 or 「方向 [11̄0]」.
PickReadout pole_readout(const Pole& pole, LabelIndices indices);

// The pick, its angle from the centre and, when there was one before it, the angle between the
// two, to 0.01°.
PickReadout pick_readout(const PicturePick& now, const std::optional<PicturePick>& before,
                         LabelIndices indices);

}  // namespace wulff
