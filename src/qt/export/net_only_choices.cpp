#include "qt/export/net_only_choices.h"

#include "qt/files/user_settings.h"

namespace wulff {
namespace {

constexpr char kFolder[] = "net-only-export/folder";
constexpr char kLegend[] = "net-only-export/legend";

}  // namespace

NetOnlyChoices last_net_only_choices() {
  const QSettings settings = user_settings();
  return {.folder = settings.value(kFolder).toString(),
          .legend = settings.value(kLegend, false).toBool()};
}

void remember_net_only_choices(const NetOnlyChoices& choices) {
  QSettings settings = user_settings();
  settings.setValue(kFolder, choices.folder);
  settings.setValue(kLegend, choices.legend);
}

}  // namespace wulff
