#include "qt/widgets/typed_paste_text_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <optional>

namespace wulff {
namespace {

// What the keyboard can type into the box: printable characters and tabs.
QString typeable(QStringView line) {
  QString typed;
  for (const char32_t c : line.toUcs4()) {
    if (QChar::isPrint(c) || c == U'\t') typed.append(QString::fromUcs4(&c, 1));
  }
  return typed;
}

// The end of the first line and the start of the next; CR LF, CR and LF each end a line.
struct LineBreak {
  qsizetype at;
  qsizetype next;
};

std::optional<LineBreak> first_line_break(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') return LineBreak{.at = i, .next = i + 1};
    if (text[i] == u'\r') {
      const bool crlf = i + 1 < text.size() && text[i + 1] == u'\n';
      return LineBreak{.at = i, .next = i + (crlf ? 2 : 1)};
    }
  }
  return std::nullopt;
}

}  // namespace

TypedPasteTextEdit::TypedPasteTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

bool TypedPasteTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText();
}

void TypedPasteTextEdit::insertFromMimeData(const QMimeData* source) {
  if (canInsertFromMimeData(source)) type_text(source->text());
}

// The paste or drop is still under way in the text control here, so an Enter, which may make
// the box's watcher replace the whole text, waits until it is over.
void TypedPasteTextEdit::type_text(const QString& text) {
  const std::optional<LineBreak> line_break = first_line_break(text);
  insertPlainText(typeable(QStringView(text).left(line_break ? line_break->at : text.size())));
  if (!line_break) return;
  QTimer::singleShot(0, this, [this, rest = text.mid(line_break->next)] {
    press_enter();
    type_text(rest);
  });
}

void TypedPasteTextEdit::press_enter() {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(this, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(this, &release);
}

}  // namespace wulff
