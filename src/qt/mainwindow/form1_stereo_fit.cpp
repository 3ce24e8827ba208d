// The fit check before a net page goes to a printer, a preview or a file.

#include <QPageLayout>
#include <QStringList>

#include "core/printing/net_fit.h"
#include "qt/export/net_page_drawer.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/widgets/picture_box.h"

namespace wulff {

// Each problem on a line of its own, then the question.
bool Form1Stereo::goes_ahead(const std::vector<FitProblem>& problems, const QString& question) {
  if (problems.empty()) return true;
  QStringList lines;
  for (const FitProblem& problem : problems) {
    lines << QString::fromStdString(fit_problem_message(problem));
  }
  return question_box_(lines.join(u'\n') + QStringLiteral("\n\n") + question);
}

bool Form1Stereo::net_page_goes_ahead(const QPageLayout& layout, int dpi_x, int dpi_y,
                                      const QString& question) {
  return goes_ahead(
      page_fit_problems(*state_, net_page_surroundings(printed_picture_), layout, dpi_x, dpi_y),
      question);
}

}  // namespace wulff
