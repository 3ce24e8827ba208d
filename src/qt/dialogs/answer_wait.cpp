#include "qt/dialogs/answer_wait.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>

namespace wulff {
namespace {

// An answer within this time shows no dialog: the usual print server answers in milliseconds.
constexpr int kQuietWaitMs = 300;

}  // namespace

bool wait_for_answer(QWidget* parent, const QString& title, const QString& label,
                     const QFuture<void>& answer) {
  if (answer.isFinished()) return true;
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  const auto restore_cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });

  QEventLoop loop;
  QFutureWatcher<void> watcher;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(answer);
  QTimer::singleShot(kQuietWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (answer.isFinished()) return true;

  QProgressDialog dialog(label, QStringLiteral("キャンセル"), 0, 0, parent);
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::WindowModal);
  // Escape rejects the dialog; its button cancels it.
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  QObject::connect(&dialog, &QDialog::rejected, &loop, &QEventLoop::quit);
  dialog.show();
  loop.exec();
  return answer.isFinished();
}

}  // namespace wulff
