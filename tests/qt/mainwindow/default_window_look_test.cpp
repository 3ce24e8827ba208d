// The window as it looks before the user changes anything, held pixel for pixel to the PNGs in
// golden/: the main layout as the splash gives way to it, the net drawn, and the printer settings
// shown. CTest runs this program once for each device pixel ratio, on an offscreen screen of that
// ratio and with the program's own fonts alone (see CMakeLists.txt), so that nothing of the
// machine's or the user's set-up reaches a pixel.
//
// A look changed on purpose is taken into the PNGs by running the tests with
// WULFFNET_UPDATE_GOLDEN=1 in their environment:
//   WULFFNET_UPDATE_GOLDEN=1 ctest --test-dir build/test -R default_window_look
// then looking at the images written and committing them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "qt/mainwindow/form1_stereo.h"
#include "qt/render/program_fonts.h"
#include "support/golden_image.h"

namespace wulff {
namespace {

struct WindowState {
  const char* name;
  // From the main layout just shown.
  std::function<void(Form1Stereo&)> reach;
};

void PrintTo(const WindowState& state, std::ostream* os) { *os << state.name; }

class DefaultWindowLookTest : public testing::TestWithParam<WindowState> {
 protected:
  // The images were drawn with these; anything else draws other pixels, so it is named first.
  void SetUp() override {
    const qreal ratio = qApp->devicePixelRatio();
    ASSERT_TRUE(ratio == 1 || ratio == 2)
        << "ratio " << ratio << ": the images are drawn at ratios 1 and 2; CTest runs the "
        << "program on a screen of each";
    ASSERT_EQ(qEnvironmentVariable("FONTCONFIG_FILE").toStdString(), WULFF_FONTS_OF_THE_PACKAGE)
        << "run through CTest, which gives the program the fonts of the package alone";
    ASSERT_EQ(QApplication::style()->name().toStdString(), "fusion");

    use_program_fonts();  // as the program does before it makes its window
    form = std::make_unique<Form1Stereo>(dir.path());
    form->set_message_box([this](const QString& text) { messages.push_back(text); });
    form->set_print_dialog([](const PrintDialogOffer&) -> std::optional<PrinterSetUp> {
      ADD_FAILURE() << "print dialog reached";
      return std::nullopt;
    });
  }

  QTemporaryDir dir;  // no settings file, no start-up picture of the user's
  std::unique_ptr<Form1Stereo> form;
  QStringList messages;
};

TEST_P(DefaultWindowLookTest, WindowMatchesItsGoldenImage) {
  // As the program starts: the splash window appears and is activated, which focuses the first
  // control in the tab order, then the timer lays out the main window.
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Timer1_Timer();
  QCoreApplication::processEvents();  // the outer size, applied again once the window is shown
  GetParam().reach(*form);
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

  const QImage window = form->grab().toImage();
  const QString name = QStringLiteral("%1@%2x.png")
                           .arg(QLatin1String(GetParam().name))
                           .arg(form->devicePixelRatio());
  const GoldenFolders folders{QStringLiteral(WULFF_GOLDEN_DIR),
                              QStringLiteral(WULFF_GOLDEN_OUTPUT_DIR)};
  EXPECT_TRUE(matches_golden(window, name, folders));
}

INSTANTIATE_TEST_SUITE_P(
    States, DefaultWindowLookTest,
    testing::Values(WindowState{"main_layout", [](Form1Stereo&) {}},
                    WindowState{"net_drawn", [](Form1Stereo& form) { form.ウルフネット->click(); }},
                    WindowState{"printer_settings",
                                [](Form1Stereo& form) { form.印刷設定->click(); }}),
    [](const testing::TestParamInfo<WindowState>& info) { return info.param.name; });

}  // namespace
}  // namespace wulff
