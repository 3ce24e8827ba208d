#pragma once

#include <QString>

namespace wulff {

enum class PrintQueueState {
  ready,      // known to the print server and accepting jobs
  missing,    // removed, or its server is gone
  rejecting,  // present, but told to reject jobs
};

// The state of the named print queue as its print server reports it now. Qt hands a page to a
// vanished or rejecting queue and still reports success, so a print job asks before and after.
PrintQueueState print_queue_state(const QString& name);

}  // namespace wulff
