#pragma once

class QPrinter;

namespace wulff {

// Asks the print queue to print the page at its size, keeping every other option of the job as
// the print dialog left it. A queue may shrink each page into its printable area by default
// (fit-to-page), which would make a net of a given diameter print smaller than it says.
void ask_queue_not_to_scale(QPrinter& printer);

}  // namespace wulff
