#pragma once

namespace wulff {

// Asks the print system for its printers once per process, on a thread of its own: a print
// server that does not answer holds that question for minutes, and the window must go on
// painting and taking input meanwhile. Only the first call starts anything.
void start_print_system_warm_up();

// True while the print system has not answered. A quitting process must then neither wait for
// the question nor tear down Qt's print support under it.
bool print_system_warm_up_pending();

// Waits until the question is answered; the thread that prints calls this before it touches
// Qt's print support, which is not made for two threads at once. Returns at once when nothing
// was asked.
void wait_for_print_system_warm_up();

}  // namespace wulff
