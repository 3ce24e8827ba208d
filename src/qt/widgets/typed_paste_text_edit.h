#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace wulff {

// A plain text box that takes a paste or a drop as the keys that would type it: its printable
// characters, and an Enter for each line break, so whatever watches the box for Enter sees one.
// Anything without text is refused. This also keeps the box out of Qt 6.4's text control,
// which crashes on a paste from an empty clipboard (mime data with no formats at all).
class TypedPasteTextEdit : public QPlainTextEdit {
 public:
  explicit TypedPasteTextEdit(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Types the first line of text and, after the paste has finished, an Enter and the rest.
  void type_text(const QString& text);
  void press_enter();
};

}  // namespace wulff
