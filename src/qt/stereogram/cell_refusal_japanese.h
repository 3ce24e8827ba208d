#pragma once

#include <QString>

#include "core/crystal/cell.h"
#include "core/crystal/cell_check.h"

namespace wulff {

// Why the cell is refused, in the window's Japanese: the value and the rule it breaks.
QString japanese_cell_refusal(const Cell& cell, const CellRefusal& refusal);

}  // namespace wulff
