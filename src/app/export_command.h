#pragma once

#include <QString>

#include "app/export_options.h"

namespace wulff {

// Writes the job's net page without a window or a display, with the calibration of prset.dat in
// the working folder (the defaults when it is missing or cannot be read, which is told in one
// line; the file is never written). Without prcal.dat there, while the per-user folder holds a
// calibration, a line says that the page is drawn uncalibrated and how to draw it with that one.
// A net that runs off the paper's printable area or into the page's heading or picture is told, a
// line for each, and written all the same. Prints one line when the output cannot be written.
// Returns the exit status: 0 written, 1 not.
int run_export(ExportJob& job, const QString& working_folder, const char* program);

}  // namespace wulff
