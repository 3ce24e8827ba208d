#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <functional>

#include "form1_stereo_fixture.h"
#include "qt/dialogs/calibration_dialog.h"
#include "qt/files/user_settings.h"
#include "qt/printing/calibration_page_record.h"
#include "qt/printing/calibration_store.h"
#include "qt/printing/prset_file.h"
#include "qt/widgets/millimetre_box.h"
#include "support/pdf_info.h"
#include "support/print_dialog_steps.h"
#include "support/recording_surface.h"
#include "support/window_page.h"
#include "support/write_protected_folder.h"

namespace wulff {
namespace {

const QByteArray kSettings = "15000 5700 7000\r\n";

// The keys go where a person's would: to the widget that has the focus.
void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
void tab() { press(Qt::Key_Tab); }
// Text as an input method commits it: full-width digits have no key of their own.
void commit(const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// A window whose calibration dialog is shown for real and driven by the test's keys; what the
// dialog showed is kept once the keys are typed. No calibration page is on record unless a test
// prints or records one.
class CalibrationTest : public Form1StereoTest {
 protected:
  CalibrationTest() {
    user_settings().remove(QStringLiteral("calibration-page"));
    write_file("prset.dat", kSettings);
    form.set_calibration_dialog([this](CalibrationDialog& dialog) {
      ++dialogs;
      // Modal as exec() makes it, without exec()'s own event loop.
      dialog.setModal(true);
      dialog.show();
      dialog.activateWindow();
      // qWaitForWindowActive takes a dialog for active while its parent window is.
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
      keys(dialog);
      still_open = dialog.isVisible();
      shown = dialog.result->text();
    });
  }

  // Opens the dialog from the menu of the print button, as a right click does.
  void calibrate(std::function<void(CalibrationDialog&)> typed) {
    keys = std::move(typed);
    form.印刷の校正->trigger();
  }

  std::function<void(CalibrationDialog&)> keys;
  int dialogs = 0;
  bool still_open = false;
  QString shown;
};

using Kind = RecordingSurface::Kind;

// An uncalibrated A4 page printed on the queue with margins of 4.2 mm: its cross stated at 4.2 +
// 100.54 and 4.2 + 123.47 mm, its rules whole.
PrintedCalibrationPage page_on(const char* queue) {
  return {queue, 4.2, 4.2, 210, 297, 5700, 7000, {}, {104.74, 127.67, 100, 100, false}};
}

// Without a record the page is read as the export draws it: A4 with margins of 10 pt
// (3.53 mm), so the cross should be at 3.53 + 5700 twips (100.54 mm) = 104.1 mm from the left and
// 3.53 + 123.47 = 127.0 mm from the top. A printer at 96 % across and 100.4 % down that put the
// cross at 101.0 and 128.5 mm shifts by 101.0 − 0.96 · 104.07 = 1.09 mm and 128.5 − 1.004 · 127.0
// = 0.99 mm; a net wanted at 105.0 and 140.0 mm needs the centre 105.0 − 1.09 − 0.96 · 3.53 =
// 100.52 mm = 5699 twips and 140.0 − 0.99 − 1.004 · 3.53 = 135.47 mm = 7680 twips.
TEST_F(CalibrationTest, MeasurementsTypedIntoTheDialogAreSavedAndPrintedWith) {
  show_main_window();
  calibrate([](CalibrationDialog& dialog) {
    EXPECT_TRUE(dialog.page_line->text().contains(QStringLiteral("記録がない"))) << "no record";
    EXPECT_EQ(dialog.cross_left->text(), "104.1 mm");
    EXPECT_EQ(dialog.cross_top->text(), "127.0 mm");
    type("101.0");
    tab();
    type("128.5");
    tab();
    type("96");
    tab();
    type("100.4");
    tab();
    type("105");
    tab();
    type("140");
    press(Qt::Key_Return);
  });
  EXPECT_FALSE(still_open);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(form.ステータスバー->currentMessage(), QStringLiteral("校正を保存しました。"));

  const QDir folder(dir.path());
  EXPECT_EQ(read_prset(folder), (PrinterSettings{15000, 5699, 7680}));
  const CalibrationRead read = read_calibration(folder);
  ASSERT_TRUE(read.calibration.has_value());
  EXPECT_NEAR(read.calibration->correction.x, 1 / 0.96, 1e-12);
  EXPECT_NEAR(read.calibration->correction.y, 1 / 1.004, 1e-12);
  EXPECT_EQ(read.calibration->printer, "") << "a page printed by hand names no queue";
  ASSERT_TRUE(read.calibration->shift.has_value());
  EXPECT_NEAR(read.calibration->shift->x, 101.0 - 0.96 * (3.53 + 100.54), 0.01);

  EXPECT_EQ(form.pr_cnt_xHScroll1->value(), 5699);
  EXPECT_EQ(form.pr_cnt_yVScroll12->value(), 7680);
  EXPECT_EQ(form.pr_cnt_xText1->text(), "5699");
  EXPECT_EQ(state().page_geometry,
            calibrated_geometry(read.calibration->correction, read.calibration->shift));

  RecordingSurface printer;
  draw_window_page(form, Form1Stereo::PageKind::net, printer);
  EXPECT_EQ(printer.page_scale(), read.calibration->correction);
  const auto circles = printer.calls_of(Kind::kCircle);
  EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [](const RecordingSurface::Call& c) {
    return c.x1 == 5699 && c.y1 == 7680 && std::abs(c.r - 10 * 1440 / 2.54) < 1e-9;
  })) << "a true 20 cm net at the new centre";
}

// A page printed from the window is read as it was printed: here on an A5 sheet turned
// landscape (210 × 148 mm) with margins of 7 and 9 mm, with the centre 4000, 5000 twips and the
// correction 102 %, 98 % of the files then, so its cross should be at 7 + 1.02 · 70.56 = 79.0 mm
// and 9 + 0.98 · 88.19 = 95.4 mm; the rule down the 134 mm printable height has room for 134 /
// 0.98 − 88.19 = 48.5 mm and is drawn 40 mm long. A print that failed leaves no record.
TEST_F(CalibrationTest, ThePrintedCalibrationPageIsRecordedAndReadAsPrinted) {
  show_main_window();
  write_file("prset.dat", "15000 4000 5000\r\n");
  write_file("prcal.dat", "scale-x 1.02\nscale-y 0.98\nprinter Lab\n");
  QString pdf = path("no/such/folder/calibration.pdf");
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(7, 9, 5, 5), QPageLayout::Millimeter));
  }));
  form.校正ページ印刷->trigger();
  ASSERT_EQ(messages.size(), 1) << "the failed print";
  EXPECT_EQ(last_calibration_page(), std::nullopt);

  pdf = path("calibration.pdf");
  form.校正ページ印刷->trigger();
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  const std::optional<PrintedCalibrationPage> record = last_calibration_page();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->printer, "") << "a PDF file has no queue";
  EXPECT_NEAR(record->margin_left, 7, 1e-9);
  EXPECT_NEAR(record->margin_top, 9, 1e-9);
  EXPECT_NEAR(record->sheet_width, 210, 1e-9);
  EXPECT_NEAR(record->sheet_height, 148, 1e-9);
  EXPECT_EQ(record->pr_cnt_x, 4000);
  EXPECT_EQ(record->pr_cnt_y, 5000);
  EXPECT_EQ(record->correction, (PageScale{1.02, 0.98}));
  EXPECT_EQ(record->statement.rule_x_mm, 100);
  EXPECT_EQ(record->statement.rule_y_mm, 40);

  write_file("prset.dat", kSettings);  // the page on paper is still the one printed
  form.印刷設定->click();
  keys = [](CalibrationDialog& dialog) {
    EXPECT_TRUE(dialog.page_line->text().contains(QStringLiteral("PDF ファイルに印刷したページ")));
    EXPECT_TRUE(dialog.page_line->text().contains(QStringLiteral("210.0 × 148.0 mm")));
    EXPECT_EQ(dialog.rule_vertical->text(), "40.0 mm");
    EXPECT_EQ(dialog.cross_left->text(), "79.0 mm");
    EXPECT_EQ(dialog.cross_top->text(), "95.4 mm");
    EXPECT_EQ(dialog.wanted_left->text(), "79.0 mm");
    for (int field = 0; field < 6; ++field) tab();
    press(Qt::Key_Space);
    EXPECT_EQ(dialog.wanted_left->text(), "105.0 mm") << "half the landscape sheet's width";
    press(Qt::Key_Escape);
  };
  form.印刷の校正ボタン->click();
  EXPECT_EQ(dialogs, 1);
}

// The queue the page was printed on is saved with its calibration, so that the file says which
// printer it is for.
TEST_F(CalibrationTest, TheCalibrationNamesTheQueueThePageWasPrintedOn) {
  remember_calibration_page(page_on("Lab_Laser"));
  calibrate([](CalibrationDialog& dialog) {
    EXPECT_TRUE(dialog.page_line->text().contains(QStringLiteral("プリンター「Lab_Laser」")));
    press(Qt::Key_Return);
  });
  EXPECT_FALSE(still_open);
  const CalibrationRead read = read_calibration(QDir(dir.path()));
  ASSERT_TRUE(read.calibration.has_value());
  EXPECT_EQ(read.calibration->printer, "Lab_Laser");
  EXPECT_EQ(read_prset(QDir(dir.path())), (PrinterSettings{15000, 5700, 7000}));
}

// A record that is not whole, or that no page could have, is no record: the page is then read
// as exported.
TEST_F(CalibrationTest, ARecordThatIsNotWholeIsNone) {
  const PrintedCalibrationPage page = page_on("Lab");
  remember_calibration_page(page);
  ASSERT_EQ(last_calibration_page(), page);
  QSettings settings = user_settings();
  // Kept before pages stated themselves: full rules, the cross where a perfect printer puts it.
  for (const char* key : {"stated-x", "stated-y", "rule-x", "rule-y", "on-this-printer"}) {
    settings.remove(QStringLiteral("calibration-page/") + QString::fromLatin1(key));
  }
  const std::optional<PrintedCalibrationPage> older = last_calibration_page();
  ASSERT_TRUE(older.has_value());
  EXPECT_NEAR(older->statement.cross_x_mm, 4.2 + 5700 / (1440 / 25.4), 1e-9);
  EXPECT_EQ(older->statement.rule_y_mm, 100);
  remember_calibration_page(page);
  settings.setValue(QStringLiteral("calibration-page/rule-x"), 250);
  EXPECT_EQ(last_calibration_page(), std::nullopt);
  remember_calibration_page(page);
  settings.remove(QStringLiteral("calibration-page/pr-cnt-y"));
  EXPECT_EQ(last_calibration_page(), std::nullopt);
  remember_calibration_page(page);
  settings.setValue(QStringLiteral("calibration-page/sheet-width"), QStringLiteral("A4"));
  EXPECT_EQ(last_calibration_page(), std::nullopt);
  remember_calibration_page(page);
  settings.setValue(QStringLiteral("calibration-page/sheet-height"), -297);
  EXPECT_EQ(last_calibration_page(), std::nullopt);
}

// A 96 mm rule with the cross where it should be: the printer shrinks about the sheet's corner
// and shifts by 104.1 − 0.96 · 104.07 = 4.19 mm, so the centre comes 4.19 + 0.96 · 3.53 mm short
// of the wanted 104.1: 96.52 mm = 5472 twips.
TEST_F(CalibrationTest, TheResultFollowsTheFieldsAsTheyAreTyped) {
  calibrate([](CalibrationDialog& dialog) {
    EXPECT_EQ(
        dialog.result->text(),
        QStringLiteral("ネットの中心は用紙の左端から 104.1 mm、上端から 127.0 mm になります。\n"
                       "このプリンターは横 100.0 %・縦 100.0 % の大きさで印刷するため、"
                       "ページを横 100.00 %・縦 100.00 % で描いて補正します。"));
    tab();
    tab();
    // Full-width, as a Japanese input method types it.
    commit(QStringLiteral("９６"));
    EXPECT_EQ(
        dialog.result->text(),
        QStringLiteral("ネットの中心は用紙の左端から 104.1 mm、上端から 127.0 mm になります。\n"
                       "このプリンターは横 96.0 %・縦 100.0 % の大きさで印刷するため、"
                       "ページを横 104.17 %・縦 100.00 % で描いて補正します。"));
    // The print settings' values only in the tooltip.
    EXPECT_EQ(dialog.result->toolTip(),
              QStringLiteral("印刷設定の中心　X = 5472　Y = 7000（twips）"));
    press(Qt::Key_X, Qt::AltModifier);
    type("0");
    EXPECT_TRUE(dialog.result->text().startsWith(QStringLiteral("十字（左端から）が用紙の外です")));
    type("104.1");
    EXPECT_TRUE(dialog.result->text().startsWith(QStringLiteral("ネットの中心は")));
    press(Qt::Key_Escape);
  });
}

// Each refusal names the field to mend in place of the results; OK then neither closes the
// dialog, saves nor tells anything more. The fields are reached by their labels' keys.
TEST_F(CalibrationTest, EachBadInputIsNamedAndNothingIsSaved) {
  struct Case {
    Qt::Key label_key;
    const char* typed;
    const char* refusal;
  };
  const Case cases[] = {
      {Qt::Key_X, "0",
       "十字（左端から）が用紙の外です（用紙の幅 210.0 mm、入力：0.0 mm）。"
       "用紙の端から十字の中心までを測ってください。"},
      {Qt::Key_X, "250",
       "十字（左端から）が用紙の外です（用紙の幅 210.0 mm、入力：250.0 mm）。"
       "用紙の端から十字の中心までを測ってください。"},
      {Qt::Key_Y, "0",
       "十字（上端から）が用紙の外です（用紙の高さ 297.0 mm、入力：0.0 mm）。"
       "用紙の端から十字の中心までを測ってください。"},
      {Qt::Key_H, "30",
       "横の目盛は 80.0 mm から 120.0 mm の間に測れるはずです（入力：30.0 mm）。"
       "目盛の端から端までを測ってください。"},
      {Qt::Key_V, "300",
       "縦の目盛は 80.0 mm から 120.0 mm の間に測れるはずです（入力：300.0 mm）。"
       "目盛の端から端までを測ってください。"},
      {Qt::Key_L, "250", "ネットの中心（左端から）が用紙の外です（用紙の幅 210.0 mm）。"},
      {Qt::Key_T, "0", "ネットの中心（上端から）が用紙の外です（用紙の高さ 297.0 mm）。"},
      // The window's 20 cm net needs 100 mm on each side of its centre.
      {Qt::Key_L, "190",
       "直径 20 cm のネットが用紙に収まるよう、ネットの中心（左端から）は 100.0 mm から 110.0 mm "
       "の間にしてください。"},
      {Qt::Key_T, "290",
       "直径 20 cm のネットが用紙に収まるよう、ネットの中心（上端から）は 100.0 mm から 197.0 mm "
       "の間にしてください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    calibrate([&](CalibrationDialog&) {
      press(c.label_key, Qt::AltModifier);
      type(QString::fromLatin1(c.typed));
      press(Qt::Key_Return);
    });
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shown, QString::fromUtf8(c.refusal));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(read_file("prset.dat"), kSettings);
    EXPECT_FALSE(QFileInfo::exists(path("prcal.dat")));
    EXPECT_EQ(state().page_geometry, PageGeometry{});
    EXPECT_EQ(state().pr_cnt_x, 5700);
  }
}

TEST_F(CalibrationTest, EscapeAndCancelChangeNothing) {
  show_main_window();
  for (const bool escape : {true, false}) {
    calibrate([&](CalibrationDialog& dialog) {
      type("101");
      tab();
      tab();
      type("96");
      if (escape) {
        press(Qt::Key_Escape);
      } else {
        dialog.buttons->button(QDialogButtonBox::Cancel)->click();
      }
    });
    EXPECT_FALSE(still_open);
    EXPECT_EQ(read_file("prset.dat"), kSettings);
    EXPECT_FALSE(QFileInfo::exists(path("prcal.dat")));
    EXPECT_EQ(state().page_geometry, PageGeometry{});
    EXPECT_EQ(form.pr_cnt_xHScroll1->value(), 5700);
    EXPECT_TRUE(messages.isEmpty());
  }
}

// A save that fails leaves both files, the state and the frame as they were, says which file and
// why, and keeps the dialog open to try again.
TEST_F(CalibrationTest, ASaveThatFailsChangesNothingAndSaysWhy) {
  const QByteArray old_calibration = "scale-x 1.01\nscale-y 0.99\nprinter Old\n";
  for (const bool protect : {false, true}) {
    SCOPED_TRACE(protect ? "write-protected folder" : "a folder named prcal.dat");
    QDir(dir.path()).rmdir("prcal.dat");
    if (protect) {
      write_file("prcal.dat", old_calibration);
    } else {
      ASSERT_TRUE(QDir(dir.path()).mkdir("prcal.dat"));
    }
    form.印刷設定->click();
    const PageGeometry geometry_before = state().page_geometry;
    messages.clear();
    std::optional<WriteProtectedFolder> protection;
    if (protect) protection.emplace(dir.path().toStdString());
    calibrate([&](CalibrationDialog&) {
      tab();
      tab();
      type("96");
      press(Qt::Key_Return);
    });
    protection.reset();
    EXPECT_TRUE(still_open);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QFileInfo(path("prcal.dat")).absoluteFilePath()))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("校正を保存できませんでした")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("理由："))) << messages[0].toStdString();
    EXPECT_EQ(read_file("prset.dat"), kSettings);
    if (protect) {
      EXPECT_EQ(read_file("prcal.dat"), old_calibration);
    } else {
      EXPECT_TRUE(QFileInfo(path("prcal.dat")).isDir());
    }
    EXPECT_EQ(state().page_geometry, geometry_before);
    EXPECT_EQ(state().pr_cnt_x, 5700);
    EXPECT_EQ(form.pr_cnt_xHScroll1->value(), 5700);
    EXPECT_EQ(form.ステータスバー->currentMessage(), QString()) << "nothing said to be saved";
  }
}

// A printer calibrated to put the net at 105.0 and 140.0 mm: the check page printed on it says so,
// the dialog starts from what it says and from that centre, and readings as stated change nothing,
// not a byte of either file.
TEST_F(CalibrationTest, ACheckPageReadAsItStatesChangesNothing) {
  show_main_window();
  const QByteArray calibration =
      "scale-x 1.0416666666666667\nscale-y 1.0416666666666667\nshift-x 2\nshift-y 3\nprinter \n";
  write_file("prcal.dat", calibration);
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("check.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(4.2, 4.2, 4.2, 4.2), QPageLayout::Millimeter));
  }));
  form.校正ページ印刷->trigger();
  ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  const std::optional<PrintedCalibrationPage> record = last_calibration_page();
  ASSERT_TRUE(record.has_value());
  // 0.96 · 4.2 + 100.54 + 2 and 0.96 · 4.2 + 123.47 + 3 mm.
  EXPECT_TRUE(record->statement.on_this_printer);
  EXPECT_NEAR(record->statement.cross_x_mm, 106.57, 0.01);
  EXPECT_NEAR(record->statement.cross_y_mm, 130.50, 0.01);
  calibrate([](CalibrationDialog& dialog) {
    EXPECT_EQ(dialog.cross_left->text(), "106.6 mm");
    EXPECT_EQ(dialog.wanted_left->text(), "106.6 mm") << "where the calibration puts the net";
    EXPECT_EQ(dialog.wanted_top->text(), "130.5 mm");
    EXPECT_EQ(
        dialog.result->text(),
        QStringLiteral("測った値はページの記載どおりです。校正は正しく、このまま変わりません。"));
    press(Qt::Key_Return);
  });
  EXPECT_FALSE(still_open);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(read_file("prset.dat"), kSettings);
  EXPECT_EQ(read_file("prcal.dat"), calibration);
}

// On a 96 % printer a 20 cm net is drawn 208.3 mm across, wider than A4 prints: the print says so
// in words of the paper and offers the largest net that fits where it is, printed under its own
// name; or the net as it is; or nothing.
TEST_F(CalibrationTest, AShrinkingPrinterOffersTheLargestNetThatFits) {
  show_main_window();
  write_file("prcal.dat", "scale-x 1.0416666666666667\nscale-y 1.0416666666666667\n");
  write_file("prset.dat", "15000 5500 9000\r\n");
  form.set_print_dialog(accepted_with([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("net.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(3.53, 3.53, 3.53, 3.53), QPageLayout::Millimeter));
  }));
  const struct {
    FitChoice choice;
    const char* title;  // none: nothing printed
  } cases[] = {
      {FitChoice::at_largest, "ウルフネット 19.4 cm"},
      {FitChoice::as_is, "ウルフネット 20 cm"},
      {FitChoice::cancel, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    QFile::remove(path("net.pdf"));
    fit_questions.clear();
    fit_choice = c.choice;
    form.ウルフネット印刷->click();
    ASSERT_EQ(fit_questions.size(), 1);
    // 5500 twips drawn at 104.17 % leave 101.06 mm of room on the left: 19.4 cm of net.
    EXPECT_EQ(
        fit_questions[0],
        QStringLiteral("このプリンターはページを 96.0 % に縮めるため、直径 20 cm のネットは"
                       "用紙に入りません。19.4 cm までなら入ります。\n\n19.4 cm で印刷しますか？"));
    if (c.title) {
      EXPECT_EQ(pdf_info(path("net.pdf")).value(QStringLiteral("Title")),
                QString::fromUtf8(c.title));
    } else {
      EXPECT_FALSE(QFileInfo::exists(path("net.pdf")));
      EXPECT_EQ(form.ステータスバー->currentMessage(),
                QStringLiteral("「ウルフネット 20 cm」は印刷しませんでした。"));
    }
  }
  EXPECT_EQ(state().MapD, 20) << "the window's diameter stays";
  EXPECT_TRUE(questions.isEmpty());
}

// The first field is typed over at once, and Tab goes through the fields in the order the page
// is measured.
TEST_F(CalibrationTest, TabGoesThroughTheFieldsInTheOrderOfMeasuring) {
  calibrate([](CalibrationDialog& dialog) {
    const QList<QWidget*> order{
        dialog.cross_left,      dialog.cross_top,
        dialog.rule_horizontal, dialog.rule_vertical,
        dialog.wanted_left,     dialog.wanted_top,
        dialog.sheet_centre,    dialog.buttons->button(QDialogButtonBox::Ok)};
    for (QWidget* expected : order) {
      EXPECT_EQ(QApplication::focusWidget(), expected);
      if (auto* box = qobject_cast<QDoubleSpinBox*>(expected)) {
        EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), box->cleanText()) << "typed over";
      }
      tab();
    }
    press(Qt::Key_Escape);
  });
}

TEST_F(CalibrationTest, ReachedFromTheMenuAndFromAButtonInTheSettingsFrame) {
  QStringList entries;
  for (const QAction* action : form.ウルフネット印刷->actions()) entries << action->text();
  EXPECT_EQ(entries.mid(entries.size() - 3),
            QStringList({"校正ページ印刷…", "ステレオ投影図…", QStringLiteral("印刷の校正…")}));

  QPushButton* button = form.印刷の校正ボタン;
  EXPECT_EQ(button->parentWidget(), form.プリンター設定);
  EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
      << "the caption fits on one line";
  for (const QWidget* other :
       form.プリンター設定->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != button) {
      EXPECT_FALSE(other->geometry().intersects(button->geometry()));
    }
  }
  EXPECT_FALSE(button->toolTip().isEmpty());

  keys = [](CalibrationDialog&) { press(Qt::Key_Escape); };
  button->click();
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
}  // namespace wulff
