#include "qt/widgets/caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace wulff {

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // The whole width: the style's content margins would break "ウルフネット" in the middle.
  painter.drawItemText(option.rect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       palette(), isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace wulff
