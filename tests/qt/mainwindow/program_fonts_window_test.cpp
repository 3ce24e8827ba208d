// The families the window, its dialogs and its Mincho captions are drawn in. CTest runs this
// program once with LANG=C.UTF-8 and once with LANG=ja_JP.UTF-8, under which fontconfig's own
// choice for a generic family differs; the families must not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

#include "qt/dialogs/net_only_dialog.h"
#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/program_fonts.h"
#include "qt/render/qt_pen.h"

namespace wulff {
namespace {

// The family a font is drawn in once the platform has matched it, by the name the locale gives it.
QString drawn_family(const QFont& font) { return QFontInfo(font).family(); }
QString drawn_family(const QString& family) { return drawn_family(QFont(family)); }

TEST(ProgramFontsWindow, WindowDialogsAndMinchoCaptionsUseTheChosenFamilies) {
  use_program_fonts();  // as the program does once its application exists
  // The tests' fonts: fonts-ipafont-gothic and fonts-noto-cjk.
  const ProgramFonts& fonts = program_fonts();
  ASSERT_EQ(fonts.gothic, "IPAPGothic");
  ASSERT_EQ(fonts.mincho, "Noto Serif CJK JP");
  const QString gothic = drawn_family(fonts.gothic);
  const QString mincho = drawn_family(fonts.mincho);
  ASSERT_NE(gothic, mincho);

  const QTemporaryDir dir;
  Form1Stereo form(dir.path());
  QMessageBox box(QMessageBox::Warning, form.windowTitle(), QStringLiteral("印刷できません"),
                  QMessageBox::Ok, &form);
  NetOnlyDialog dialog(&form);
  EXPECT_EQ(drawn_family(QApplication::font()), gothic);
  EXPECT_EQ(drawn_family(form.font()), gothic);
  EXPECT_EQ(drawn_family(box.font()), gothic);
  EXPECT_EQ(drawn_family(dialog.font()), gothic);
  EXPECT_EQ(form.Label1->text(), "Map径(cm)");
  EXPECT_EQ(drawn_family(form.Label1->font()), mincho);
  // The printed heading of the stereogram names the Windows Mincho.
  EXPECT_EQ(drawn_family(qt_font("MS Mincho", 12)), mincho);
}

}  // namespace
}  // namespace wulff
