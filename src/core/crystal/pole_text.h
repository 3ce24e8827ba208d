#pragma once

#include <optional>
#include <string_view>

#include "core/crystal/pole.h"

namespace wulff {

// A pole typed as a reader writes it: "(1 0 -1)" or "1 0 -1" for a plane, "[1 1 0]" for a
// direction; indices apart by blanks or commas, or run together while each is one digit with its
// sign ("10-11"); full-width forms read as ASCII. On hexagonal axes four indices are taken too,
// (h k i l) with i = −(h + k) and [U V T W] with T = −(U + V), which is [U − T, V − T, W] in three,
// reduced to whole numbers without a common factor. Nothing for anything else, or for (000).
std::optional<Pole> read_pole(std::string_view text, bool hexagonal_axes);

}  // namespace wulff
