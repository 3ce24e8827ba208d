// Checks the calibration file on any contents: a parse either fails or gives corrections, a shift
// and a print centre a calibration can give, and writing them reads back the very same
// calibration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/printing/calibration_file.h"

namespace {

void check_correction(double scale) {
  if (!(scale >= wulff::kLeastCorrection && scale <= wulff::kMostCorrection)) std::abort();
}

void check_shift(double shift) {
  if (!(shift >= -wulff::kMostShiftMillimetres && shift <= wulff::kMostShiftMillimetres)) {
    std::abort();
  }
}

void check_centre(const wulff::PrintCentre& centre) {
  if (centre.x < 0 || centre.x > wulff::kPrCntXMax || centre.y < 0 ||
      centre.y > wulff::kPrCntYMax) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view contents(reinterpret_cast<const char*>(data), size);
  const std::optional<wulff::StoredCalibration> calibration = wulff::parse_calibration(contents);
  if (!calibration) return 0;
  check_correction(calibration->correction.x);
  check_correction(calibration->correction.y);
  if (calibration->shift) {
    check_shift(calibration->shift->x);
    check_shift(calibration->shift->y);
  }
  if (calibration->saved_centre) check_centre(*calibration->saved_centre);
  const std::string text = wulff::format_calibration(*calibration);
  if (wulff::parse_calibration(text) != calibration) std::abort();
  return 0;
}
