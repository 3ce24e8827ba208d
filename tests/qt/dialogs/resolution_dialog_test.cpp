#include "qt/dialogs/resolution_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <optional>

#include "qt/pages/page_sheet.h"

namespace wulff {
namespace {

const QString kTooLarge =
    QStringLiteral("%1 dpi では画像が大きすぎます。1〜1200 の整数で入れてください。");
const QString kNoResolution = QStringLiteral("解像度は 1〜1200 の整数で入れてください。");

// Keys for ASCII text; what a Japanese input method commits for the rest.
void type(QWidget* box, const QString& text) {
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
  if (ascii) {
    QTest::keyClicks(box, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(box, &commit);
}

bool shown_in_red(const QLabel& label) {
  return label.palette().color(QPalette::WindowText) == QColor(Qt::red);
}

TEST(ResolutionDialog, ShowsTheRangeAndTheSuggestionsImageSize) {
  ResolutionDialog dialog(export_page_layout(QPageSize::A4), 300, nullptr);
  EXPECT_EQ(dialog.max_dpi(), 1200);
  EXPECT_EQ(dialog.dpi_box->text(), "300");
  EXPECT_EQ(dialog.dpi_box->selectedText(), "300") << "typing replaces the suggestion";
  EXPECT_EQ(dialog.range_line->text(),
            QStringLiteral("指定できる範囲：1〜1200 dpi（画像の長い辺は 14031 ピクセルまで）"));
  EXPECT_EQ(dialog.image_line->text(), QStringLiteral("画像の大きさ：2480 × 3508 ピクセル"));
  EXPECT_FALSE(shown_in_red(*dialog.image_line));
}

// Each text is typed into the emptied box; OK takes only a resolution the page can be
// drawn at, and the box keeps every character typed.
TEST(ResolutionDialog, TakesWholeNumbersInRangeAndRefusesTheRestInRed) {
  const struct {
    const char* typed;
    std::optional<int> dpi;
    QString shown;
  } cases[] = {
      {"600", 600, QStringLiteral("画像の大きさ：4961 × 7016 ピクセル")},
      {"１２０", 120, QStringLiteral("画像の大きさ：992 × 1403 ピクセル")},
      {" 1200 ", 1200, QStringLiteral("画像の大きさ：9921 × 14031 ピクセル")},
      {"1", 1, QStringLiteral("画像の大きさ：8 × 12 ピクセル")},
      {"3e2", 300, QStringLiteral("画像の大きさ：2480 × 3508 ピクセル")},
      {"300.0", 300, QStringLiteral("画像の大きさ：2480 × 3508 ピクセル")},
      {"1201", std::nullopt, kTooLarge.arg("1201")},
      {"2000", std::nullopt, kTooLarge.arg("2000")},
      {"1e4", std::nullopt, kTooLarge.arg("1e4")},
      {"0", std::nullopt, kNoResolution},
      {"-5", std::nullopt, kNoResolution},
      {"72.5", std::nullopt, kNoResolution},
      {"300dpi", std::nullopt, kNoResolution},
      {"", std::nullopt, kNoResolution},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ResolutionDialog dialog(export_page_layout(QPageSize::A4), 300, nullptr);
    dialog.show();
    dialog.dpi_box->clear();
    type(dialog.dpi_box, QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog.dpi_box->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog.dpi(), c.dpi);
    EXPECT_EQ(dialog.image_line->text(), c.shown);
    EXPECT_EQ(shown_in_red(*dialog.image_line), !c.dpi);
    dialog.accept();
    EXPECT_EQ(dialog.isVisible(), !c.dpi) << "a refusal keeps the dialog open";
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.dpi.has_value());
  }
}

}  // namespace
}  // namespace wulff
