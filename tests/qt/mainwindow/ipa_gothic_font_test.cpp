// The window where IPA Gothic is the only font: CTest gives this program a fontconfig set-up with
// fonts-ipafont-gothic's fonts alone, no Mincho and none of the Noto CJK faces.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/japanese_font.h"
#include "qt/render/program_fonts.h"
#include "qt/render/qt_pen.h"

namespace wulff {
namespace {

// The text a widget shows as its caption, if it has one.
QString caption_of(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return {};
}

// The characters of text that the font, with the fallbacks Qt finds for it, draws as an empty
// box.
QString boxes(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QString missing;
  for (const char32_t ch : text.toUcs4()) {
    if (!QChar::isSpace(ch) && !metrics.inFontUcs4(ch)) missing += QString::fromUcs4(&ch, 1);
  }
  return missing;
}

TEST(IpaGothicFont, EveryCaptionAndThePrintedHeadingHaveRealGlyphs) {
  ASSERT_TRUE(japanese_font_installed());
  const QTemporaryDir dir;
  Form1Stereo form(dir.path());
  QStringList messages;
  form.set_message_box([&messages](const QString& text) { messages << text; });
  form.show();
  form.Timer1_Timer();
  QCoreApplication::processEvents();

  int japanese_captions = 0;
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    const QString caption = caption_of(widget);
    if (caption.isEmpty()) continue;
    japanese_captions += caption.contains(QStringLiteral("線")) || caption.contains(u'印');
    EXPECT_EQ(boxes(widget->font(), caption).toStdString(), "") << caption.toStdString();
  }
  EXPECT_GE(japanese_captions, 3) << "the net line and print captions were looked at";
  EXPECT_EQ(messages, QStringList()) << "no missing font to tell of";

  // The proportional face; with no Mincho installed, the Mincho captions and headings take it too.
  EXPECT_EQ(program_fonts().gothic, "IPAPGothic");
  EXPECT_EQ(program_fonts().mincho, "IPAPGothic");
  // The printed pages name the Windows Mincho face, which the program maps to its Mincho.
  const QString heading = QStringLiteral("　　　　    ヤマネコまる吉のウルフネット　Ver. 1.0");
  EXPECT_EQ(boxes(qt_font("MS Mincho", 12), heading).toStdString(), "");
  EXPECT_EQ(boxes(qt_font("ＭＳ Ｐ明朝", 12), heading).toStdString(), "");

  // What the check sees where no installed font has the glyph: Thai is not in IPA Gothic.
  EXPECT_EQ(boxes(form.font(), QStringLiteral("ก")).toStdString(), "ก");
}

}  // namespace
}  // namespace wulff
