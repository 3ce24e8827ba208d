#include "app/japanese_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace wulff {
namespace {

TEST(JapaneseQtTranslations, PutQtsOwnDialogsIntoJapanese) {
  ASSERT_TRUE(install_japanese_qt_translations(*QCoreApplication::instance()))
      << "install the package qt6-translations-l10n";

  QPrinter printer;
  QPrintDialog print_dialog(&printer);
  const auto* buttons = print_dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");

  QMessageBox question(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(question.button(QMessageBox::Yes)->text().toStdString(), "はい(&Y)");
}

}  // namespace
}  // namespace wulff
