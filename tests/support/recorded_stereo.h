#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/base/stereo_state.h"
#include "support/recording_surface.h"

namespace wulff {

// A default state (on the heap: it is large) whose picture, main window and printer are
// recording surfaces.
struct RecordedStereo {
  RecordedStereo() {
    state->PictureStereo = &picture;
    state->Window = &window;
    state->Printer = &printer;
  }
  RecordedStereo(const RecordedStereo&) = delete;
  RecordedStereo& operator=(const RecordedStereo&) = delete;

  RecordingSurface picture;
  RecordingSurface window;
  RecordingSurface printer;
  std::unique_ptr<StereoState> state = std::make_unique<StereoState>();
};

// Base of the fixtures that draw on a recorded stereo `t`, whose state is `s`.
class RecordedStereoTest : public testing::Test {
 protected:
  RecordedStereo t;
  StereoState& s = *t.state;
};

}  // namespace wulff
