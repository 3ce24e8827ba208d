#pragma once

namespace wulff {

// How much longer than drawn a page's lengths are made along each axis, about the printable
// area's corner: the correction that undoes a printer's own scale.
struct PageScale {
  double x = 1;
  double y = 1;
  friend bool operator==(const PageScale&, const PageScale&) = default;
};

// How far a calibrated printer moves what it prints beyond its scale, in millimetres on paper
// along each axis: a point meant for p mm from the sheet's edge lands at p / correction + shift.
struct PrinterShift {
  double x = 0;
  double y = 0;
  friend bool operator==(const PrinterShift&, const PrinterShift&) = default;
};

}  // namespace wulff
