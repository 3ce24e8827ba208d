#pragma once

namespace wulff {

struct StereoState;

// Draws the picture of a stereogram just calculated, in place of the engine's own marks and
// labels: the window's figure of the crystal while its panel is open.
class StereogramPictureView {
 public:
  virtual ~StereogramPictureView() = default;
  // The tables, bases and frame of the state are those of the calculation; OutDev is ds.
  virtual void draw_calculated(StereoState& state) = 0;
};

}  // namespace wulff
