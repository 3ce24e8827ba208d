#include "qt/printing/unscaled_page.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <QStringList>

namespace wulff {
namespace {

// Qt's CUPS print engine hands this list of option names and values to cupsPrintFile with the
// job. Qt has no public name for the key; its print dialog fills the same list with what the
// user chose (page set, job hold, billing, banners, ...), so it is added to, never replaced.
// Print engines of other outputs ignore it.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

bool has_option(const QStringList& name_value_pairs, const QString& name) {
  for (qsizetype i = 0; i < name_value_pairs.size(); i += 2) {
    if (name_value_pairs[i] == name) return true;
  }
  return false;
}

}  // namespace

// print-scaling=none is what keeps the size: cups-filters' pdftopdf takes it over the older
// fit-to-page and fitplot options, so it overrides a queue default of any of the three, while
// fit-to-page=false leaves a print-scaling=fit or fitplot default in force. Driverless printers
// take print-scaling as the IPP attribute of that name. A scaling the user chose among the
// printer's own options in the dialog is kept.
void ask_queue_not_to_scale(QPrinter& printer) {
  const QString scaling = QStringLiteral("print-scaling");
  QPrintEngine* engine = printer.printEngine();
  QStringList options = engine->property(kCupsOptions).toStringList();
  if (has_option(options, scaling)) return;
  options << scaling << QStringLiteral("none");
  engine->setProperty(kCupsOptions, options);
}

}  // namespace wulff
