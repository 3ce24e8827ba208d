#include "qt/stereogram/cell_refusal_japanese.h"

#include "core/base/number_text.h"

namespace wulff {
namespace {

QString decimal(double value) { return QString::fromStdString(plain_decimal_text(value)); }

QString value_name(CellValue value) { return QString::fromUtf8(cell_value_symbol(value)); }

QString value_text(const Cell& cell, CellValue value) { return decimal(cell_value(cell, value)); }

}  // namespace

QString japanese_cell_refusal(const Cell& cell, const CellRefusal& refusal) {
  switch (refusal.rule) {
    case CellRule::kNotFinite:
      return QStringLiteral("%1 が数ではありません。").arg(value_name(refusal.value));
    case CellRule::kLengthNotPositive:
      return QStringLiteral("%1 = %2 は 0 より大きくなければなりません。")
          .arg(value_name(refusal.value), value_text(cell, refusal.value));
    case CellRule::kAngleOutOfRange:
      return QStringLiteral("%1 = %2° は 0° と 180° の間（両端を除く）でなければなりません。")
          .arg(value_name(refusal.value), value_text(cell, refusal.value));
    case CellRule::kNotReal:
      break;
  }
  return QStringLiteral(
             "α = %1°, β = %2°, γ = %3° では単位胞になりません："
             "1 − cos²α − cos²β − cos²γ + 2 cos α cos β cos γ が 0 より大きくなければなりません。")
      .arg(decimal(cell.alpha), decimal(cell.beta), decimal(cell.gamma));
}

}  // namespace wulff
