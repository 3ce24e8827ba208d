#include "qt/widgets/display_box.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "qt/widgets/accessible_widgets.h"

namespace wulff {
namespace {

// QLineEdit keeps this many pixels free on each side of its text, and needs one more for the
// cursor.
constexpr int kLineEditTextMargin = 2;
constexpr int kCursorWidth = 1;

// The width a line edit has for its text, as it lays the text out when it paints.
int text_width_available(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth =
      box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins());
  return contents.width() - 2 * kLineEditTextMargin - kCursorWidth;
}

// The box's font, narrowed just enough for the text to fit: most names keep the normal width,
// the longest ones ("明るいマゼンタ") are condensed rather than cut.
void fit_text(QLineEdit* box, const QFont& normal) {
  const int available = text_width_available(box);
  QFont font = normal;
  for (int stretch = 100; stretch > 1; --stretch) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(box->text()) <= available) break;
  }
  box->setFont(font);
  // A new text puts the cursor at its end, which would scroll a long text to its end.
  box->setCursorPosition(0);
}

}  // namespace

DisplayBox::DisplayBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  install_accessible_widgets();
}

void show_values_only(QLineEdit* box) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  // The window's colour behind the text tells a box that only shows from one that takes input.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  box->setPalette(palette);
  const QFont normal = box->font();
  QObject::connect(box, &QLineEdit::textChanged, box, [box, normal] { fit_text(box, normal); });
  fit_text(box, normal);
}

}  // namespace wulff
