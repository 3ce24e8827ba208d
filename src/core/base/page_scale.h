#pragma once

namespace wulff {

// How much longer than drawn a page's lengths are made along each axis, about the printable
// area's corner: the correction that undoes a printer's own scale.
struct PageScale {
  double x = 1;
  double y = 1;
  friend bool operator==(const PageScale&, const PageScale&) = default;
};

}  // namespace wulff
