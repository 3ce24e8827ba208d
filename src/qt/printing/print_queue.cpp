#include "qt/printing/print_queue.h"

#include <cups/cups.h>

#include <cstring>

namespace wulff {

PrintQueueState print_queue_state(const QString& name) {
  if (name.isEmpty()) return PrintQueueState::missing;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
  if (dest == nullptr) return PrintQueueState::missing;
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool rejecting = accepting != nullptr && std::strcmp(accepting, "false") == 0;
  cupsFreeDests(1, dest);
  return rejecting ? PrintQueueState::rejecting : PrintQueueState::ready;
}

}  // namespace wulff
