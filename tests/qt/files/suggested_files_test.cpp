#include "qt/files/suggested_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace wulff {
namespace {

// A home folder of the test's own (without a user-dirs file, Documents is home/Documents), a
// working folder and a folder the user saved to before, all in one temporary folder.
class SuggestedFiles : public testing::Test {
 protected:
  SuggestedFiles() : home_before_(qgetenv("HOME")) {
    for (const char* folder : {"home", "working", "reports"}) QDir(dir.path()).mkdir(folder);
    qputenv("HOME", path("home").toLocal8Bit());
  }
  ~SuggestedFiles() override { qputenv("HOME", home_before_); }

  QString path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;

 private:
  QByteArray home_before_;
};

TEST_F(SuggestedFiles, TheFirstFolderThatTakesFilesIsSuggested) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* remembered;
    const char* working;
    const char* suggested;
  };
  const Case cases[] = {
      {"the folder saved to before", [] {}, "reports", "working", "reports"},
      {"Documents, when the folder saved to is gone",
       [&] { QDir().mkpath(path("home/Documents")); }, "gone", "working", "home/Documents"},
      {"Documents, when nothing was saved before", [&] { QDir().mkpath(path("home/Documents")); },
       "", "working", "home/Documents"},
      {"the working folder on an account without Documents", [] {}, "gone", "working", "working"},
      {"the working folder when Documents is a file",
       [&] {
         QFile file(path("home/Documents"));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "", "working", "working"},
      {"the home folder when the working folder is gone too", [] {}, "gone", "gone", "home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("home/Documents"));
    QDir(path("home/Documents")).removeRecursively();
    c.prepare();
    const QString remembered = *c.remembered ? path(QString::fromUtf8(c.remembered)) : QString();
    EXPECT_EQ(suggested_path(QStringLiteral("ウルフネット-20cm.pdf"),
                             QDir(path(QString::fromUtf8(c.working))), remembered),
              path(QString::fromUtf8(c.suggested)) + QStringLiteral("/ウルフネット-20cm.pdf"));
  }
}

TEST_F(SuggestedFiles, PathsUnderTheHomeFolderAreShownFromTilde) {
  EXPECT_EQ(path_as_shown(path("home/Documents/a.pdf")), QStringLiteral("~/Documents/a.pdf"));
  EXPECT_EQ(path_as_shown(path("homework/a.pdf")), path("homework/a.pdf")) << "not under home";
  EXPECT_EQ(path_as_shown(path("reports/a.pdf")), path("reports/a.pdf"));
}

}  // namespace
}  // namespace wulff
