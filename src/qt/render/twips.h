#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace wulff {

// The window is laid out in twips at 96 logical dots per inch.
inline constexpr double kTwipsPerPixel = 15;

inline int twips_to_pixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline QRect twips_rect(int left, int top, int width, int height) {
  return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
          twips_to_pixels(height)};
}

inline QSize twips_size(int width, int height) {
  return {twips_to_pixels(width), twips_to_pixels(height)};
}

}  // namespace wulff
