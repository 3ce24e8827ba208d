/*
 * Tests the print menu's preview, its exports and the calibration page. The fixture replaces the
 * save-file and resolution dialogs with lambdas. These record what was asked (title, suggested
 * path, filter, and the offered dpi with its maximum) and answer with chosen_path and chosen_dpi.
 * An empty path or an unset dpi plays the user cancelling. Each test sets those answers, triggers
 * a menu action, and checks the files in the test folder, the status bar, and the messages and
 * questions the fixture collects. Several tests write prset.dat first, so the page is drawn from
 * the settings reloaded from that file.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "core/printing/page_values.h"
#include "form1_stereo_fixture.h"
#include "qt/dialogs/net_only_dialog.h"
#include "qt/dialogs/page_preview_dialog.h"
#include "qt/dialogs/resolution_dialog.h"
#include "qt/export/page_export.h"
#include "qt/pages/net_only_drawer.h"
#include "support/pdf_info.h"
#include "support/print_dialog_steps.h"
#include "support/recording_surface.h"
#include "support/window_page.h"
#include "support/write_protected_folder.h"

namespace wulff {
namespace {

// The settings file as the window reads it. The calibration and preview tests below find its
// second and third numbers as X 4000 and Y 6000.
const QByteArray kSavedSettings = "15000 4000 6000\r\n";

class Form1StereoExportTest : public Form1StereoTest {
 protected:
  Form1StereoExportTest() {
    // Each save dialog appends exactly three entries to dialogs: title, suggestion and filter.
    form.set_save_file_dialog(
        [this](const QString& title, const QString& suggested, const QString& filter) {
          dialogs << title << suggested << filter;
          return chosen_path;
        });
    form.set_resolution_dialog([this](ResolutionDialog& dialog) {
      // The suggested dpi and the dialog's limit are recorded before answering.
      resolutions << dialog.dpi_box->text().toInt() << dialog.max_dpi();
      // With no chosen dpi the dialog is rejected, as a user cancelling would.
      if (!chosen_dpi) {
        dialog.reject();
        return;
      }
      dialog.dpi_box->setText(QString::number(*chosen_dpi));
      dialog.accept();
    });
  }

  QStringList dialogs;
  // Empty stands for a cancelled save dialog.
  QString chosen_path;
  QList<int> resolutions;
  // Unset rejects the resolution dialog.
  std::optional<int> chosen_dpi;
};

// The print button carries its eight actions as a right-click menu, and the preview action keeps
// Ctrl+Shift+P.
TEST_F(Form1StereoExportTest, ButtonCarriesTheMenuAndTheShortcut) {
  QStringList entries;
  for (const QAction* action : form.ウルフネット印刷->actions()) entries << action->text();
  EXPECT_EQ(entries, QStringList({"印刷プレビュー…", "PDF に書き出し…", "SVG に書き出し…",
                                  "PNG に書き出し…", "ネットのみ書き出し…", "校正ページ印刷…",
                                  "ステレオ投影図…", "印刷の校正…"}));
  EXPECT_EQ(form.ウルフネット印刷->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(form.印刷プレビュー->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
  EXPECT_TRUE(form.ウルフネット印刷->toolTip().contains(QStringLiteral("右クリックのメニュー")));
}

// The preview shows the very page the print job would get: one page on the default printer's
// paper, drawn with the settings reloaded from the file. Its 印刷 button prints the net through
// the print dialog.
TEST_F(Form1StereoExportTest, PreviewShowsOnePageOnThePrintersPaperWithTheSavedSettings) {
  show_main_window();
  write_file("prset.dat", kSavedSettings);
  // This move in the window must not reach the page: the settings come back from prset.dat, so
  // pr_cnt_x ends at 4000.
  form.pr_cnt_xHScroll1->setValue(1234);
  int previews = 0;
  form.set_preview_dialog([&](PagePreviewDialog& dialog) {
    ++previews;
    dialog.show();
    EXPECT_EQ(dialog.preview->pageCount(), 1);
    // A fresh high-resolution QPrinter gives the default printer's page layout to compare paper
    // size and margins against.
    const QPrinter print_job_printer(QPrinter::HighResolution);
    EXPECT_EQ(dialog.printer()->pageLayout().fullRectPoints(),
              print_job_printer.pageLayout().fullRectPoints());
    EXPECT_EQ(dialog.printer()->pageLayout().margins(), print_job_printer.pageLayout().margins());
    EXPECT_EQ(dialog.printer()->docName(), QStringLiteral("ウルフネット 20 cm"));
    // Only the second preview presses 印刷; the first, opened by the shortcut, is closed.
    if (previews == 2) {
      dialog.print_button->click();
    } else {
      dialog.close();
    }
  });
  QStringList offered;
  form.set_print_dialog([&](const PrintDialogOffer& offer) -> std::optional<PrinterSetUp> {
    offered << offer.title;
    // Declining the print dialog ends the print without any output.
    return std::nullopt;
  });

  form.activateWindow();
  // The key click goes to the form, so the form must be the active window for its shortcut to
  // fire.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(previews, 1) << "Ctrl+Shift+P";
  form.印刷プレビュー->trigger();
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(offered, QStringList{QStringLiteral("ウルフネット 20 cm")})
      << "from the preview's 印刷";
  EXPECT_EQ(state().pr_cnt_x, 4000);
  EXPECT_EQ(state().OutDev, OutDevice::ds);
  EXPECT_EQ(state().Printer, nullptr);
  EXPECT_TRUE(messages.isEmpty());
}

// Each export is suggested in Documents, and told in the status bar once written.
TEST_F(Form1StereoExportTest, ExportsSuggestANameInDocumentsAndWriteTheFile) {
  show_main_window();
  const QString documents = path("Documents");
  const DocumentsAt redirect(documents);
  struct Case {
    QAction* action;
    const char* title;
    const char* name;
    const char* filter;
    QByteArray starts;
  };
  const Case cases[] = {
      {form.PDF書き出し, "PDF に書き出し", "ウルフネット-20cm.pdf", "PDF (*.pdf)", "%PDF-"},
      {form.SVG書き出し, "SVG に書き出し", "ウルフネット-20cm.svg", "SVG (*.svg)", "<?xml"},
      {form.PNG書き出し, "PNG に書き出し", "ウルフネット-20cm.png", "PNG (*.png)", "\x89PNG"},
  };
  // At 40 dpi the PNG stays small: A4 gives 210 / 25.4 × 40 ≈ 331 by 297 / 25.4 × 40 ≈ 468 pixels.
  chosen_dpi = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    chosen_path = path(QString::fromUtf8(c.name));
    c.action->trigger();
    EXPECT_EQ(dialogs, QStringList({QString::fromUtf8(c.title), documents + u'/' + c.name,
                                    QString::fromUtf8(c.filter)}));
    EXPECT_TRUE(read_file(QString::fromUtf8(c.name)).startsWith(c.starts));
    EXPECT_EQ(form.ステータスバー->currentMessage(),
              chosen_path + QStringLiteral(" に書き出しました。"));
  }
  // Only the PNG asks for a resolution: it offers 300 dpi with a limit of 1200.
  EXPECT_EQ(resolutions, QList<int>({300, 1200})) << "300 dpi suggested, A4 within the limit";
  EXPECT_EQ(QImage(path("ウルフネット-20cm.png")).size(), QSize(331, 468));
  // After the export, prset.dat holds the three values in fixed-width fields.
  EXPECT_EQ(read_file("prset.dat"), " 15000         5700          7000 \r\n")
      << "settings reloaded as for the print";
  EXPECT_TRUE(messages.isEmpty());

  // An account without a Documents folder gets the working folder instead.
  QDir(documents).removeRecursively();
  dialogs.clear();
  form.PDF書き出し->trigger();
  // With Documents gone, the suggestion falls back to the test's own folder.
  EXPECT_EQ(dialogs.value(1), path("ウルフネット-20cm.pdf"));
}

// An empty path cancels the PDF and an unset dpi cancels the PNG. Neither may leave a file beside
// prset.dat.
TEST_F(Form1StereoExportTest, CancelledOrFailedExportLeavesNoFile) {
  show_main_window();
  write_file("prset.dat", kSavedSettings);
  chosen_path.clear();
  form.PDF書き出し->trigger();
  chosen_path = path("net.png");
  chosen_dpi.reset();
  form.PNG書き出し->trigger();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"prset.dat"}));
  EXPECT_TRUE(messages.isEmpty());

  // A name typed without an extension gets .pdf appended.
  chosen_path = path("typed without extension");
  form.PDF書き出し->trigger();
  EXPECT_TRUE(read_file("typed without extension.pdf").startsWith("%PDF-"));
  QFile::remove(path("typed without extension.pdf"));

  // A folder that is not there is told before the page is drawn.
  chosen_path = path("no/such/folder/net.svg");
  form.SVG書き出し->trigger();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(
      QStringLiteral("フォルダー %1 にはファイルを書き込めません（").arg(path("no/such/folder"))))
      << messages[0].toStdString();
  // The refused SVG leaves no file behind either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"prset.dat"}));
}

// A folder that takes no new file is told as soon as it is chosen, before the resolution or the
// net-only dialog asks anything, and nothing is written.
TEST_F(Form1StereoExportTest, AFolderThatTakesNoFileIsToldBeforeAnyFurtherQuestion) {
  show_main_window();
  int net_only_dialogs = 0;
  form.set_net_only_dialog([&](NetOnlyDialog& dialog) {
    ++net_only_dialogs;
    dialog.accept();
  });
  chosen_dpi = 40;
  QDir().mkpath(path("protected"));
  // The folder refuses new files for as long as protection lives. The assertion stops the test
  // where the protection has no effect.
  const WriteProtectedFolder protection(path("protected").toStdString());
  ASSERT_TRUE(protection.refuses_new_files());
  for (QAction* action : {form.PNG書き出し, form.ネットのみ書き出し}) {
    SCOPED_TRACE(action->text().toStdString());
    messages.clear();
    chosen_path = path("protected/net.png");
    action->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("フォルダー %1 にはファイルを書き込めません（").arg(path("protected"))))
        << messages[0].toStdString();
  }
  // The refusal comes first, so neither the resolution dialog nor the net-only dialog was reached.
  EXPECT_TRUE(resolutions.isEmpty());
  EXPECT_EQ(net_only_dialogs, 0);
  EXPECT_EQ(QDir(path("protected")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The file is named for the net with the diameter as the window writes it.
TEST_F(Form1StereoExportTest, PdfAndSvgCarryTheNetsNameAndTheProgram) {
  show_main_window();
  // A diameter of 15.5 must appear in both titles as 15.5 cm.
  state().MapD = 15.5;
  chosen_path = path("net.pdf");
  form.PDF書き出し->trigger();
  const QMap<QString, QString> info = pdf_info(chosen_path);
  EXPECT_EQ(info.value("Title"), QStringLiteral("ウルフネット 15.5 cm"));
  EXPECT_EQ(info.value("Creator"), QStringLiteral("wulffnet"));
  chosen_path = path("net.svg");
  form.SVG書き出し->trigger();
  EXPECT_TRUE(read_file("net.svg").contains("<title>ウルフネット 15.5 cm</title>"));
  EXPECT_TRUE(messages.isEmpty());
}

// The net alone, in the format the name's extension says (SVG when it says none), with the legend
// ticked by keyboard in a dialog of its own; a name of no format is refused in words. Each export
// opens in the folder and with the legend the user chose last.
TEST_F(Form1StereoExportTest, NetOnlyWritesTheNetInTheFormatOfTheName) {
  const DocumentsAt documents(path("Documents"));
  show_main_window();
  state().MapD = 15;
  bool legend = false;
  std::optional<bool> opened_with_legend;
  std::optional<bool> accept;
  form.set_net_only_dialog([&](NetOnlyDialog& dialog) {
    EXPECT_EQ(dialog.legend_box->accessibleName(), QStringLiteral("凡例を付ける"));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.legend_box);
    opened_with_legend = dialog.legend_box->isChecked();
    // Space toggles the focused checkbox, so the legend is set by keyboard only when it differs
    // from the wanted state.
    if (*opened_with_legend != legend) QTest::keyClick(dialog.legend_box, Qt::Key_Space);
    EXPECT_EQ(dialog.legend_box->isChecked(), legend);
    // accept left unset means the dialog is accepted with Return.
    if (accept.value_or(true)) {
      QTest::keyClick(&dialog, Qt::Key_Return);
    } else {
      dialog.reject();
    }
  });
  struct Case {
    const char* chosen;
    const char* written;
    bool legend;
    QByteArray starts;
    const char* suggested;  // in the test's folder
    bool opened_with_legend;
  };
  // Only the first export suggests Documents; each later one opens in the folder of the last
  // choice. The third opens with the legend the second ticked.
  const Case cases[] = {
      {"plain.svg", "plain.svg", false, "<?xml", "Documents/ウルフネット-15cm.svg", false},
      {"legend.pdf", "legend.pdf", true, "%PDF-", "ウルフネット-15cm.svg", false},
      {"bare", "bare.svg", false, "<?xml", "ウルフネット-15cm.svg", true},
      {"image.png", "image.png", true, "\x89PNG", "ウルフネット-15cm.svg", false},
  };
  chosen_dpi = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    dialogs.clear();
    legend = c.legend;
    chosen_path = path(QString::fromUtf8(c.chosen));
    form.ネットのみ書き出し->trigger();
    EXPECT_EQ(dialogs, QStringList({"ネットのみ書き出し", path(QString::fromUtf8(c.suggested)),
                                    "SVG (*.svg);;PDF (*.pdf);;PNG (*.png)"}));
    EXPECT_EQ(opened_with_legend, c.opened_with_legend);
    EXPECT_TRUE(read_file(QString::fromUtf8(c.written)).startsWith(c.starts));
  }
  const QMap<QString, QString> info = pdf_info(path("legend.pdf"));
  // 154 mm is 154 / 25.4 × 72 ≈ 436.5 points, written as 437.
  EXPECT_TRUE(info.value("Page size").startsWith("437 x ")) << "154 mm in whole points";
  EXPECT_FALSE(read_file("plain.svg").contains("ヤマネコ")) << "no heading";
  const QSize png_size = page_image_size(net_only_figure(page_values_of(state()), true).layout, 40);
  EXPECT_EQ(QImage(path("image.png")).size(), png_size);
  // 154 / 25.4 × 40 ≈ 242.5 pixels, rounded to 243.
  EXPECT_EQ(png_size.width(), 243) << "154 mm at 40 dpi";
  EXPECT_GT(png_size.height(), png_size.width()) << "the legend under the net";
  EXPECT_TRUE(messages.isEmpty());

  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  // The .txt extension names no format, so the export is refused with a message naming the file.
  chosen_path = path("net.txt");
  form.ネットのみ書き出し->trigger();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("net.txt")) << messages[0].toStdString();
  // Rejecting the net-only dialog must leave the folder as it was before net.txt.
  accept = false;
  chosen_path = path("cancelled.svg");
  form.ネットのみ書き出し->trigger();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

// Typed as a user types: 2000 is refused in words with its digits kept, 600 is taken. The page is
// then drawn off the GUI thread: the window's timers keep running under a busy cursor and a
// progress dialog, and the cursor is given back once the file is written.
TEST_F(Form1StereoExportTest, PngRefuses2000InWordsAndExports600WhileTheWindowRuns) {
  show_main_window();
  QString refusal, typed_refused, size_shown;
  bool open_after_refusal = false;
  form.set_resolution_dialog([&](ResolutionDialog& dialog) {
    dialog.show();
    QTest::keyClicks(dialog.dpi_box, "2000");
    QTest::keyClick(dialog.dpi_box, Qt::Key_Return);
    // Read between the two entries: the refusal line, the digits left in the box, and whether the
    // dialog stayed open.
    refusal = dialog.image_line->text();
    typed_refused = dialog.dpi_box->text();
    open_after_refusal = dialog.isVisible();
    QTest::keyClicks(dialog.dpi_box, "600");
    // The size shown is the one for 600 dpi, so these digits replace the refused ones rather than
    // adding to them.
    size_shown = dialog.image_line->text();
    QTest::keyClick(dialog.dpi_box, Qt::Key_Return);
  });
  chosen_path = path("net.png");
  int ticks = 0;
  bool busy_cursor = false, progress_shown = false;
  // A 10 ms timer samples the cursor and the progress dialog while the export runs. It can tick
  // only while the event loop keeps turning.
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++ticks;
    busy_cursor = busy_cursor || QGuiApplication::overrideCursor() != nullptr;
    const auto* progress = form.findChild<QProgressDialog*>();
    progress_shown = progress_shown || (progress && progress->isVisible());
  });
  ticker.start();
  QElapsedTimer clock;
  clock.start();
  form.PNG書き出し->trigger();
  const qint64 export_ms = clock.elapsed();
  ticker.stop();

  EXPECT_TRUE(open_after_refusal);
  EXPECT_EQ(typed_refused, "2000");
  EXPECT_EQ(refusal,
            QStringLiteral("2000 dpi では画像が大きすぎます。1〜1200 の整数で入れてください。"));
  // A4 at 600 dpi: 210 / 25.4 × 600 ≈ 4960.6 and 297 / 25.4 × 600 ≈ 7015.7, rounded to 4961 ×
  // 7016.
  EXPECT_EQ(size_shown, QStringLiteral("画像の大きさ：4961 × 7016 ピクセル"));
  // More than 10 ticks at 10 ms means the loop kept running for over about 100 ms of the export.
  EXPECT_GT(ticks, 10) << "the window's timer stood still for " << export_ms << " ms";
  EXPECT_TRUE(busy_cursor);
  EXPECT_TRUE(progress_shown);
  // The busy cursor must be restored once the file is written.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QImageReader image(chosen_path);
  EXPECT_EQ(image.format(), "png");
  EXPECT_EQ(image.size(), QSize(4961, 7016));
  EXPECT_TRUE(messages.isEmpty());
  // The elapsed time goes into the test report and the log.
  RecordProperty("export_ms", static_cast<int>(export_ms));
  std::printf("600 dpi PNG export: %lld ms, %d timer ticks\n", static_cast<long long>(export_ms),
              ticks);
}

// A cancelled export writes nothing, not even once its page is drawn: the next export's page is
// drawn after it on the same thread, and only that one reaches the folder.
TEST_F(Form1StereoExportTest, CancelledRenderWritesNothing) {
  show_main_window();
  chosen_path = path("net.png");
  chosen_dpi = 600;
  QTimer canceller;
  canceller.setInterval(10);
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    const auto* progress = form.findChild<QProgressDialog*>();
    // The progress dialog's push button is clicked as soon as the dialog shows, to cancel the
    // render.
    if (progress && progress->isVisible()) progress->findChild<QPushButton*>()->click();
  });
  canceller.start();
  form.PNG書き出し->trigger();
  canceller.stop();
  EXPECT_FALSE(QFile::exists(chosen_path));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  chosen_path = path("after.svg");
  form.SVG書き出し->trigger();
  EXPECT_TRUE(read_file("after.svg").startsWith("<?xml"));
  // Only the SVG and prset.dat remain; the cancelled PNG never reaches the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"after.svg", "prset.dat"}));
  EXPECT_TRUE(messages.isEmpty());
}

// Opening the FIFO to write would wait for a reader and hang the window; it is refused unopened.
TEST_F(Form1StereoExportTest, ExportOntoAFifoIsReportedAndLeavesTheFifo) {
  show_main_window();
  chosen_path = path("net.pdf");
  // Mode 0600 gives the owner read and write on the FIFO.
  ASSERT_EQ(::mkfifo(qPrintable(chosen_path), 0600), 0);
  form.PDF書き出し->trigger();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0],
            chosen_path + QStringLiteral(" を書き出せませんでした（通常のファイルではなく、"
                                         "名前付きパイプです）。"));
  struct stat status {};
  ASSERT_EQ(::stat(qPrintable(chosen_path), &status), 0);
  // The path is still a FIFO afterwards, so the export neither opened nor replaced it.
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// The window words the file layer's facts in Japanese, the system's reasons too, whatever the
// locale, where Qt's and the C library's own words would be English.
TEST_F(Form1StereoExportTest, AFailedExportIsToldWhollyInJapanese) {
  show_main_window();
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  // A symbolic link to /dev/null reads as a device through the link.
  ASSERT_TRUE(QFile::link("/dev/null", path("device.pdf")));
  const struct {
    const char* name;
    QString told;
  } cases[] = {
      {"folder.pdf",
       path("folder.pdf") + QStringLiteral(" を書き出せませんでした（通常のファイルでは"
                                           "なく、フォルダーです）。")},
      {"device.pdf",
       path("device.pdf") + QStringLiteral(" を書き出せませんでした（通常のファイルでは"
                                           "なく、デバイスです）。")},
      {"no/such/net.pdf",
       QStringLiteral("フォルダー %1 にはファイルを書き込めません（ファイルまたは"
                      "フォルダーがありません）。\n別のフォルダーを選んでください。")
           .arg(path("no/such"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    chosen_path = path(QString::fromLatin1(c.name));
    form.PDF書き出し->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], c.told);
  }
  // Both refused targets are left unchanged.
  EXPECT_TRUE(QFileInfo(path("folder.pdf")).isDir());
  EXPECT_EQ(QFileInfo(path("device.pdf")).symLinkTarget(), QStringLiteral("/dev/null"));
}

// The preview and the exports check the net against their paper before anything is shown or
// written; the default net fits the exports' A4.
TEST_F(Form1StereoExportTest, PreviewAndExportsAskAboutANetOffThePaper) {
  show_main_window();
  chosen_path = path("fits.svg");
  form.SVG書き出し->trigger();
  // The default net fits A4, so no question is asked.
  EXPECT_EQ(questions, QStringList());
  EXPECT_TRUE(read_file("fits.svg").startsWith("<?xml"));

  write_file("prset.dat", kSavedSettings);  // 3 cm off the left of any paper
  const QString off_the_left =
      QStringLiteral("ネットが用紙の印刷できる範囲から左に 30.0 mm はみ出します。\n");
  int previews = 0;
  form.set_preview_dialog([&](PagePreviewDialog&) { ++previews; });
  // Answering false declines each question, so neither the preview nor the PNG goes ahead.
  answer = false;
  form.印刷プレビュー->trigger();
  chosen_path = path("net.png");
  chosen_dpi = 40;
  form.PNG書き出し->trigger();
  ASSERT_EQ(questions.size(), 2);
  EXPECT_TRUE(questions[0].startsWith(off_the_left)) << questions[0].toStdString();
  EXPECT_TRUE(questions[0].endsWith(QStringLiteral("\n\nこのままプレビューを表示しますか？")));
  EXPECT_TRUE(questions[1].startsWith(off_the_left)) << questions[1].toStdString();
  EXPECT_TRUE(questions[1].endsWith(QStringLiteral("\n\nこのまま書き出しますか？")));
  EXPECT_EQ(previews, 0);
  EXPECT_FALSE(QFile::exists(path("net.png")));

  // Answering yes lets the same PNG be written despite the overhang.
  answer = true;
  form.PNG書き出し->trigger();
  EXPECT_TRUE(read_file("net.png").startsWith("\x89PNG"));
  EXPECT_TRUE(messages.isEmpty());
}

// The calibration page drawn onto a recording surface must show X 4000 and Y 6000 from prset.dat,
// not the 1234 just set. Drawing it keeps no printer. Triggering the menu entry then prints it
// through one print dialog, named 校正ページ in both the dialog and the PDF title.
TEST_F(Form1StereoExportTest, CalibrationPageUsesTheSavedCentreThroughThePrintDialog) {
  show_main_window();
  write_file("prset.dat", kSavedSettings);
  form.pr_cnt_xHScroll1->setValue(1234);
  RecordingSurface printer;
  draw_window_page(form, Form1Stereo::PageKind::calibration, printer);
  const auto texts = printer.calls_of(RecordingSurface::Kind::kText);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const RecordingSurface::Call& text) {
    return text.text.find("X = 4000　Y = 6000") != std::string::npos;
  }));
  EXPECT_EQ(state().Printer, nullptr);

  int dialogs_shown = 0;
  form.set_print_dialog(accepted_with([&](QPrinter& chosen) {
    ++dialogs_shown;
    EXPECT_EQ(chosen.docName(), QStringLiteral("校正ページ"));
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(path("calibration.pdf"));
  }));
  form.校正ページ印刷->trigger();
  EXPECT_EQ(dialogs_shown, 1);
  EXPECT_TRUE(read_file("calibration.pdf").startsWith("%PDF-"));
  EXPECT_EQ(pdf_info(path("calibration.pdf")).value("Title"), QStringLiteral("校正ページ"));
  EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
}  // namespace wulff
