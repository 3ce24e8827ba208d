#include "qt/printing/print_queues.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstring>

namespace wulff {
namespace {

// Values of the IPP attribute printer-state (RFC 8011, 5.4.11).
constexpr char kProcessing[] = "4";
constexpr char kStopped[] = "5";

QString option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

QueueState state_of(const cups_dest_t& dest) {
  if (option(dest, "printer-is-accepting-jobs") == QLatin1String("false")) {
    return QueueState::rejecting;
  }
  // A printer that has dropped off the network is reported by CUPS as "offline-report".
  if (option(dest, "printer-state-reasons").contains(QLatin1String("offline"))) {
    return QueueState::unreachable;
  }
  const QString state = option(dest, "printer-state");
  if (state == QLatin1String(kStopped)) return QueueState::paused;
  if (state == QLatin1String(kProcessing)) return QueueState::printing;
  return QueueState::idle;
}

}  // namespace

PrintQueueList list_print_queues() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  PrintQueueList list;
  // No queue and a server error (CUPS reports an unreachable server as one): the server could not
  // be asked, which differs from a server without queues.
  list.server_answered = count > 0 || cupsLastError() < IPP_STATUS_ERROR_INTERNAL;
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    if (dest.instance != nullptr) continue;  // an lpoptions instance prints on its queue
    list.queues.push_back({QString::fromUtf8(dest.name), option(dest, "printer-info"),
                           state_of(dest), dest.is_default != 0});
  }
  cupsFreeDests(count, dests);
  return list;
}

std::vector<PrintQueueListing> in_offer_order(std::vector<PrintQueueListing> queues,
                                              const QStringList& preferred) {
  // Lower ranks first; a stable sort keeps the server's order among equals.
  const auto rank = [&](const PrintQueueListing& queue) {
    const auto at = std::find(preferred.begin(), preferred.end(), queue.name);
    if (at != preferred.end()) return static_cast<int>(at - preferred.begin());
    return static_cast<int>(preferred.size()) + (queue.is_default ? 0 : 1);
  };
  std::stable_sort(queues.begin(), queues.end(),
                   [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return queues;
}

QString queue_state_text(QueueState state) {
  switch (state) {
    case QueueState::idle:
      return QStringLiteral("待機中");
    case QueueState::printing:
      return QStringLiteral("印刷中");
    case QueueState::paused:
      return QStringLiteral("一時停止中");
    case QueueState::rejecting:
      return QStringLiteral("ジョブを受け付けていません");
    case QueueState::unreachable:
      return QStringLiteral("応答がありません");
  }
  return {};
}

}  // namespace wulff
