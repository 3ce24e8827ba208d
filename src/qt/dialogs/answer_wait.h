#pragma once

#include <QFuture>
#include <QString>

class QWidget;

namespace wulff {

// Waits for work running on another thread with the event loop going on, so that the window keeps
// painting: a busy cursor at once, and, once the wait is long enough to notice, a window-modal
// dialog with the label whose button (or Escape) gives up waiting. Input to the window is held
// back until then, so that a click cannot start a second job. Returns false when the user gave
// up; the work then goes on unseen.
bool wait_for_answer(QWidget* parent, const QString& title, const QString& label,
                     const QFuture<void>& answer);

}  // namespace wulff
