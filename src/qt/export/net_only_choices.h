#pragma once

#include <QString>

namespace wulff {

// What the user chose at the last net-only export, kept per user: the folder the figure went to
// (empty before the first) and whether it had its legend.
struct NetOnlyChoices {
  QString folder;
  bool legend = false;
};

NetOnlyChoices last_net_only_choices();
void remember_net_only_choices(const NetOnlyChoices& choices);

}  // namespace wulff
