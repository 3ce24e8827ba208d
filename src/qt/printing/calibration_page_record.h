#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

#include "core/printing/printed_calibration_page.h"

namespace wulff {

struct StereoState;

// The calibration page as a print drew it from the state: the printer's queue (empty for a PDF
// file), its page layout, the settings and correction it was drawn with, and what it stated.
PrintedCalibrationPage printed_calibration_page(const QString& queue, const QPageLayout& layout,
                                                const StereoState& state);

// The calibration page last printed from the window, kept per user beside the last printer, so
// that it can be read however long the user takes to measure it; nothing when none was printed
// or the record is not whole. A record kept before pages stated their rules reads as a page with
// full rules whose cross was stated for a printer that neither shifts nor scales, as it said.
std::optional<PrintedCalibrationPage> last_calibration_page();
void remember_calibration_page(const PrintedCalibrationPage& page);

}  // namespace wulff
