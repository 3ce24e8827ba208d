#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace wulff {

// What a print queue is doing, as its print server last reported it.
enum class QueueState {
  idle,
  printing,
  paused,       // stopped by its administrator; jobs wait
  rejecting,    // told to take no jobs
  unreachable,  // its printer or its server does not answer
};

struct PrintQueueListing {
  QString name;
  QString description;  // the queue's own description, often the printer's model; may be empty
  QueueState state = QueueState::idle;
  bool is_default = false;
};

struct PrintQueueList {
  std::vector<PrintQueueListing> queues;
  bool server_answered = true;  // false: no print server could be reached
};

// Every queue the print server lists, with its state. Asks the server and can wait long on one
// that hangs: for the print system's thread only (see print_system.h).
PrintQueueList list_print_queues();

// The queues in the order a print dialog offers them: the preferred ones in their order (the
// calibrated queue, then the last used), then the default, then the rest as the server lists
// them.
std::vector<PrintQueueListing> in_offer_order(std::vector<PrintQueueListing> queues,
                                              const QStringList& preferred);

// The state as a user reads it, in a word or two.
QString queue_state_text(QueueState state);

}  // namespace wulff
