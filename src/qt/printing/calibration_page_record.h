#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

#include "core/printing/printed_calibration_page.h"
#include "core/printing/printer_settings.h"

namespace wulff {

// The calibration page as a print drew it: the printer's queue (empty for a PDF file), its page
// layout, and the settings and correction the page was drawn with.
PrintedCalibrationPage printed_calibration_page(const QString& queue, const QPageLayout& layout,
                                                const PrinterSettings& settings,
                                                const std::optional<PageScale>& correction);

// The calibration page last printed from the window, kept per user beside the last printer, so
// that it can be read however long the user takes to measure it; nothing when none was printed
// or the record is not whole.
std::optional<PrintedCalibrationPage> last_calibration_page();
void remember_calibration_page(const PrintedCalibrationPage& page);

}  // namespace wulff
