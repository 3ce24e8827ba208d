// The window where no font covers Japanese: CTest gives this program a fontconfig set-up with the
// DejaVu fonts alone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include "qt/mainwindow/form1_stereo.h"

namespace wulff {
namespace {

struct Told {
  QStringList messages;
  QStringList program_lines;  // the lines of standard error in the program's "wulffnet:" form
};

// A window shown until what it does once it has appeared has run, then hidden and shown again.
Told start_window() {
  const QTemporaryDir dir;
  Form1Stereo form(dir.path());
  Told told;
  form.set_message_box([&told](const QString& text) { told.messages << text; });
  testing::internal::CaptureStderr();
  form.show();
  QCoreApplication::processEvents();
  form.hide();
  form.show();
  QCoreApplication::processEvents();
  const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
  for (const QString& line : errors.split(u'\n')) {
    if (line.startsWith(QStringLiteral("wulffnet:"))) told.program_lines << line;
  }
  return told;
}

TEST(NoJapaneseFont, TheWindowTellsOnceInABoxAndOnStandardError) {
  const Told told = start_window();
  ASSERT_EQ(told.messages.size(), 1) << told.messages.join(u'\n').toStdString();
  EXPECT_TRUE(told.messages[0].contains(QStringLiteral("日本語を表示できるフォント")));
  EXPECT_TRUE(told.messages[0].contains(QStringLiteral("fonts-noto-cjk")));
  EXPECT_EQ(told.program_lines,
            QStringList(QStringLiteral("wulffnet: no Japanese font found — Japanese text shows as "
                                       "empty boxes; install fonts-noto-cjk or another Japanese "
                                       "font")));

  // Once a font covering Japanese is there, the next window says nothing.
  ASSERT_NE(QFontDatabase::addApplicationFont(
                QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")),
            -1);
  const Told with_font = start_window();
  EXPECT_EQ(with_font.messages, QStringList());
  EXPECT_EQ(with_font.program_lines, QStringList());
}

}  // namespace
}  // namespace wulff
