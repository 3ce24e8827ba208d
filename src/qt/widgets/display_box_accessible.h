#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace wulff {

// A box that only shows values, as a screen reader sees it: text it can read, select and copy,
// marked read-only. Qt's own interface of a line edit lets a screen reader write into a
// read-only box, so this one offers no editing at all.
class DisplayBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DisplayBoxAccessible(QLineEdit* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text type) const override;

  void selection(int selection_index, int* start_offset, int* end_offset) const override;
  int selectionCount() const override;
  void addSelection(int start_offset, int end_offset) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start_offset, int end_offset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start_offset, int end_offset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start_index, int end_index) override;
  QString attributes(int offset, int* start_offset, int* end_offset) const override;

 private:
  QLineEdit* box() const;
};

}  // namespace wulff
