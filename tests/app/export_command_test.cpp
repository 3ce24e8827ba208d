#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "support/backdate.h"
#include "support/pdf_info.h"
#include "support/printed_circle.h"
#include "support/program_locale.h"

namespace {

struct Outcome {
  int status = -1;
  QString errors;
};

// The program with no display at all: no DISPLAY, no Wayland, no platform chosen.
class ExportCommand : public testing::Test {
 protected:
  ExportCommand() {
    // Readable by anyone, so that a run under another user can reach its folders.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    // A per-user folder of the test's own: the tester's calibration is none of its business.
    environment.insert("XDG_DATA_HOME", data_home.path());
    wulff::set_program_locale(environment);
  }

  // wrapper: a command that runs the program, such as one that changes the user; program: a
  // copy of it to run instead.
  Outcome run(const QStringList& arguments, const QStringList& wrapper = {},
              const QString& program = WULFFNET_PROGRAM) const {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    const QStringList command = wrapper + QStringList{program} + arguments;
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(60000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
  }

  QString path(const QString& name) const { return dir.filePath(name); }
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

  QTemporaryDir dir;
  QTemporaryDir data_home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

struct Case {
  const char* name;
  QStringList arguments;
  int status;
  const char* message;  // what the one line of a refusal says
};

TEST_F(ExportCommand, RefusesBadOptionsWithOneLineAndNoFile) {
  const Case cases[] = {
      {"unknown extension", {"--export", "net.txt"}, 2, "--export: 'net.txt'"},
      {"letters", {"--export", "n.pdf", "--diameter", "abc"}, 2, "--diameter: 'abc'"},
      {"zero", {"--export", "n.pdf", "--diameter", "0"}, 2, "--diameter: '0'"},
      {"too large", {"--export", "n.pdf", "--diameter", "25"}, 2, "--diameter: '25'"},
      {"full-width too large",
       {"--export", "n.pdf", "--diameter", "２５"},
       2,
       "--diameter: '２５'"},
      {"full-width negative", {"--export", "n.pdf", "--diameter", "−５"}, 2, "--diameter: '−５'"},
      {"ideographic space", {"--export", "n.png", "--dpi", "３０\u3000"}, 2, "--dpi: '３０\u3000'"},
      {"plus sign alone", {"--export", "n.png", "--dpi", "+"}, 2, "--dpi: '+'"},
      {"trailing letters", {"--export", "n.pdf", "--diameter", "7x"}, 2, "--diameter: '7x'"},
      {"leading blank", {"--export", "n.pdf", "--diameter", " 7"}, 2, "--diameter: ' 7'"},
      {"interval 0", {"--export", "n.pdf", "--thick-interval", "0"}, 2, "--thick-interval: '0'"},
      {"interval 100", {"--export", "n.pdf", "--thick-interval", "100"}, 2, "--thick-interval"},
      {"thin above thick",
       {"--export", "n.pdf", "--thin-interval", "12"},
       2,
       "--thin-interval: 12 must be less than --thick-interval, which is 10"},
      {"thick width not above thin",
       {"--export", "n.pdf", "--thick-width", "2", "--thin-width", "2"},
       2,
       "--thick-width: 2 must be greater"},
      {"colour 16", {"--export", "n.pdf", "--thin-color", "16"}, 2, "--thin-color: '16'"},
      {"unknown colour", {"--export", "n.pdf", "--thick-color", "紫"}, 2, "--thick-color: '紫'"},
      {"paper", {"--export", "n.pdf", "--page", "B5"}, 2, "--page: 'B5'"},
      {"dpi 0", {"--export", "n.png", "--dpi", "0"}, 2, "--dpi: '0'"},
      {"dpi 100000", {"--export", "n.png", "--dpi", "100000"}, 2, "at most 14031 pixels"},
      {"dpi for a PDF", {"--export", "n.pdf", "--dpi", "300"}, 2, "--dpi: applies to .png only"},
      {"option without export", {"--diameter", "10"}, 2, "--diameter: needs --export"},
      {"calibration page without export",
       {"--calibration-page"},
       2,
       "--calibration-page: needs --export"},
      {"net only without export", {"--net-only"}, 2, "--net-only: needs --export"},
      {"legend without net only",
       {"--export", "n.svg", "--legend"},
       2,
       "--legend: needs --net-only"},
      {"net only on paper",
       {"--export", "n.svg", "--net-only", "--page", "A3"},
       2,
       "--page: cannot be used with --net-only"},
      {"angle of 200°",
       {"--export", "s.pdf", "--stereogram", "--cell", "5,5,5,90,90,200"},
       2,
       "--cell: γ = 200° must lie strictly between 0° and 180°"},
      {"angles that close no cell",
       {"--export", "s.pdf", "--stereogram", "--cell", "1,1,1,90,30,130"},
       2,
       "--cell: α = 90°, β = 30°, γ = 130° make no cell"},
      {"five cell values",
       {"--export", "s.pdf", "--stereogram", "--cell", "1,1,1,90,90"},
       2,
       "--cell: '1,1,1,90,90' is not six numbers"},
      {"zero direction",
       {"--export", "s.pdf", "--stereogram", "--direction", "0,0,0"},
       2,
       "--direction: 0,0,0 is no direction"},
      {"fractional index range",
       {"--export", "s.pdf", "--stereogram", "--index", "2.5"},
       2,
       "--index: '2.5' is not a whole number from 1 to 11"},
      {"index range past the tables",
       {"--export", "s.pdf", "--stereogram", "--index", "１２"},
       2,
       "more than the 5000 poles the tables take"},
      {"stereogram and net only",
       {"--export", "s.svg", "--stereogram", "--net-only"},
       2,
       "--net-only: cannot be used with --stereogram"},
      {"stereogram and calibration page",
       {"--export", "s.pdf", "--stereogram", "--calibration-page"},
       2,
       "--calibration-page: cannot be used with --stereogram"},
      {"unknown crystal",
       {"--export", "s.pdf", "--stereogram", "--crystal", "beryl"},
       2,
       "--crystal: 'beryl' is none of nacl, alpha-iron"},
      {"crystal and cell",
       {"--export", "s.pdf", "--stereogram", "--crystal", "quartz", "--cell", "1,1,1,90,90,90"},
       2,
       "--cell: cannot be used with --crystal"},
      {"crystal without the stereogram",
       {"--export", "s.pdf", "--crystal", "quartz"},
       2,
       "--crystal: needs --stereogram"},
      {"stereogram without export", {"--stereogram"}, 2, "--stereogram: needs --export"},
      {"stereogram page and figure",
       {"--export", "s.pdf", "--stereogram", "--stereogram-figure"},
       2,
       "--stereogram-figure: cannot be used with --stereogram"},
      {"figure on paper",
       {"--export", "f.pdf", "--stereogram-figure", "--page", "A3"},
       2,
       "--page: cannot be used with --stereogram-figure"},
      {"figure and net only",
       {"--export", "f.svg", "--stereogram-figure", "--net-only"},
       2,
       "--net-only: cannot be used with --stereogram-figure"},
      {"label index beyond the index range",
       {"--export", "f.pdf", "--stereogram-figure", "--index", "2", "--label-index", "3"},
       2,
       "--label-index: '3' is not a whole number from 0 to 2"},
      {"directions without the figure",
       {"--export", "s.pdf", "--stereogram", "--directions"},
       2,
       "--directions: needs --stereogram-figure"},
      {"figure without export", {"--stereogram-figure"}, 2, "--stereogram-figure: needs --export"},
      {"zero zone axis",
       {"--export", "f.svg", "--stereogram-figure", "--zone", "0,0,0"},
       2,
       "--zone: 0,0,0 is no zone axis"},
      {"full-width zero zone axis after a good one",
       {"--export", "f.svg", "--stereogram-figure", "--zone", "1,1,1", "--zone", "０，０，０"},
       2,
       "--zone: 0,0,0 is no zone axis"},
      {"two zone indices",
       {"--export", "f.svg", "--stereogram-figure", "--zone", "1,1"},
       2,
       "--zone: '1,1' is not three whole numbers u,v,w from -99 to 99"},
      {"zone index past 99",
       {"--export", "f.svg", "--stereogram-figure", "--zone", "１００,0,1"},
       2,
       "--zone: '１００,0,1' is not three whole numbers u,v,w"},
      {"zone without the figure",
       {"--export", "s.pdf", "--stereogram", "--zone", "1,1,1"},
       2,
       "--zone: needs --stereogram-figure"},
      {"zone without export", {"--zone", "1,1,1"}, 2, "--zone: needs --export"},
      {"missing folder", {"--export", "no/such/n.pdf"}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.errors.contains(QString::fromUtf8(c.message)))
        << result.errors.toStdString();
    EXPECT_EQ(result.errors.count(u'\n'), 1) << result.errors.toStdString();
    EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
  }
}

TEST_F(ExportCommand, WritesEachFormatWithoutADisplay) {
  const Case cases[] = {
      {"PDF", {"--export", "net.pdf", "--diameter", "20"}, 0, "%PDF-"},
      {"SVG", {"--export", "net.svg", "--page", "letter", "--thick-color", "赤"}, 0, "<?xml"},
      {"PNG",
       {"--export", "net.png", "--dpi", "50", "--diameter", "7.5", "--thin-color", "12",
        "--thick-interval", "30", "--thin-interval", "5", "--thick-width", "6", "--thin-width",
        "2"},
       0,
       "\x89PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    QFile file(path(c.arguments[1]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(c.message));
  }
  EXPECT_EQ(QImage(path("net.png")).size(), QSize(413, 585)) << "A4 at 50 dpi";
  EXPECT_FALSE(QFile::exists(path("prset.dat"))) << "the calibration file is never written";
}

// Every numeric option reads full-width digits, signs and the decimal point as the window's
// boxes do: the page is the one the ASCII number gives.
TEST_F(ExportCommand, ReadsFullWidthNumbersAsTheirAsciiForms) {
  struct Numbers {
    const char* name;
    QStringList full_width;
    QStringList ascii;
  };
  const Numbers cases[] = {
      {"diameter", {"--diameter", "１５"}, {"--diameter", "15"}},
      {"decimal diameter", {"--diameter", "７．５"}, {"--diameter", "7.5"}},
      {"signed diameter", {"--diameter", "＋１．２Ｅ１"}, {"--diameter", "12"}},
      {"intervals",
       {"--thick-interval", "３０", "--thin-interval", "＋５"},
       {"--thick-interval", "30", "--thin-interval", "5"}},
      {"widths",
       {"--thick-width", "６", "--thin-width", "２"},
       {"--thick-width", "6", "--thin-width", "2"}},
      {"colours",
       {"--thick-color", "１２", "--thin-color", "０"},
       {"--thick-color", "12", "--thin-color", "0"}},
      {"resolution", {"--dpi", "２４"}, {"--dpi", "24"}},
      {"resolution written as a decimal, as the PNG dialog takes it",
       {"--dpi", "２．４Ｅ１"},
       {"--dpi", "24"}},
  };
  for (const Numbers& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList resolution{"--dpi", "20"};
    if (c.ascii.contains("--dpi")) resolution.clear();
    const Outcome wide = run(QStringList{"--export", "wide.png"} + resolution + c.full_width);
    ASSERT_EQ(wide.status, 0) << wide.errors.toStdString();
    const Outcome ascii = run(QStringList{"--export", "ascii.png"} + resolution + c.ascii);
    ASSERT_EQ(ascii.status, 0) << ascii.errors.toStdString();
    const QImage expected(path("ascii.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(QImage(path("wide.png")) == expected);
  }
}

// The print centre comes from prset.dat; an invalid file gives the defaults and stays as it is.
// The page to print with lp and measure: the export's margins are 10 points (200 twips), so the
// cross at the default centre (5700, 7000) lies 5900 and 7200 twips from the sheet's edges.
TEST_F(ExportCommand, WritesTheCalibrationPageInPlaceOfTheNet) {
  const Outcome result = run({"--export", "calibration.svg", "--calibration-page"});
  ASSERT_EQ(result.status, 0) << result.errors.toStdString();
  QFile file(path("calibration.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The text of the page in order; each line is split into runs of one font.
  QString page_text;
  static const QRegularExpression element(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  for (const QRegularExpressionMatch& text :
       element.globalMatch(QString::fromUtf8(file.readAll()))) {
    page_text += text.captured(1);
  }
  ASSERT_FALSE(page_text.isEmpty());
  EXPECT_TRUE(page_text.contains(QStringLiteral("校正ページ　X = 5700　Y = 7000")));
  EXPECT_TRUE(page_text.contains(QStringLiteral("左端から 104.1 mm、上端から 127.0 mm")));
  EXPECT_FALSE(page_text.contains(QStringLiteral("ヤマネコまる吉のウルフネット")))
      << "no net page heading";
  file.seek(0);
  EXPECT_TRUE(file.readAll().contains("<title>校正ページ</title>"));
}

// The page's name, with the diameter as it was given, is the PDF's title.
TEST_F(ExportCommand, PdfNamesItsPageAndTheProgram) {
  const struct {
    QStringList arguments;
    const char* title;
  } cases[] = {
      {{"--export", "net.pdf", "--diameter", "15.5"}, "ウルフネット 15.5 cm"},
      {{"--export", "calibration.pdf", "--calibration-page"}, "校正ページ"},
      {{"--export", "stereogram.pdf", "--stereogram", "--crystal", "Quartz", "--direction",
        "０,０,１", "--index", "２"},
       "ステレオ投影図"},
      {{"--export", "figure.pdf", "--stereogram-figure", "--crystal", "quartz", "--direction",
        "0,0,1"},
       "ステレオ投影図 α石英 (0001) 20 cm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const Outcome result = run(c.arguments);
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    const QMap<QString, QString> info = wulff::pdf_info(path(c.arguments[1]));
    EXPECT_EQ(info.value("Title").toStdString(), c.title);
    EXPECT_EQ(info.value("Creator").toStdString(), "wulffnet");
  }
}

TEST_F(ExportCommand, ReadsTheCalibrationButNeverWritesIt) {
  struct Calibration {
    QByteArray file;
    double centre_x;  // twips from the printable area's left edge
  };
  for (const Calibration& c :
       {Calibration{"15000 4000 6000\r\n", 4000}, Calibration{"not numbers", 5700}}) {
    SCOPED_TRACE(c.file.toStdString());
    {
      QFile file(path("prset.dat"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.file);
    }
    ASSERT_EQ(run({"--export", "net.png", "--dpi", "100", "--diameter", "10"}).status, 0);
    const QImage image(path("net.png"));
    const double y = c.file.startsWith("15000") ? 6000 : 7000;
    const int row = static_cast<int>((y + 200) * 100 / 1440);
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, row)) < 200) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_NEAR((left + right + 1) / 2.0, (c.centre_x + 200) * 100 / 1440, 1);
    QFile file(path("prset.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.file);
  }
}

// Opening the FIFO to write would wait for a reader that never comes; it is refused unopened.
TEST_F(ExportCommand, AFifoGetsStatusOneAndStaysAFifo) {
  ASSERT_EQ(::mkfifo(qPrintable(path("net.pdf")), 0600), 0);
  const Outcome result = run({"--export", "net.pdf"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors.toStdString(), "wulffnet: cannot write " + path("net.pdf").toStdString() +
                                             ": not a regular file but a named pipe\n");
  struct stat status {};
  ASSERT_EQ(::stat(qPrintable(path("net.pdf")), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
            QStringList{"net.pdf"});
}

// A file that cannot be written is told in one line wholly in the locale's language, the
// system's reason as well: the C library would give that in English, or in Japanese only where
// its catalogue is installed.
TEST_F(ExportCommand, AFailedWriteIsToldWhollyInTheLocalesLanguage) {
  ASSERT_EQ(::mkfifo(qPrintable(path("pipe.pdf")), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.svg"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("full"));
  // The shim fails every write under the folder as a full disk does.
  environment.insert("LD_PRELOAD", FILE_FAULT_SHIM);
  environment.insert("ASAN_OPTIONS",
                     qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  environment.insert("WULFF_FULL_FOLDER", QFileInfo(path("full")).canonicalFilePath());
  const struct {
    const char* name;
    const char* english;
    const char* japanese;
  } cases[] = {
      {"pipe.pdf", "not a regular file but a named pipe",
       "通常のファイルではなく、名前付きパイプです"},
      {"folder.svg", "not a regular file but a folder", "通常のファイルではなく、フォルダーです"},
      {"full/net.png", "no space left on the disk", "ディスクに空きがありません"},
  };
  for (const auto& c : cases) {
    const std::string target = path(QString::fromLatin1(c.name)).toStdString();
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (japanese ? " in Japanese" : " in English"));
      wulff::set_program_locale(environment, {japanese ? "LANG=ja_JP.UTF-8" : "LANG=C.UTF-8"});
      const Outcome result = run({"--export", c.name});
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.errors.toStdString(),
                japanese ? "wulffnet: " + target + " を書き出せません: " + c.japanese + '\n'
                         : "wulffnet: cannot write " + target + ": " + c.english + '\n');
    }
  }
  EXPECT_EQ(QDir(path("full")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// QProcess passes its arguments as UTF-8, so a shell puts the bytes \377\376 in the name.
TEST_F(ExportCommand, ANameThatIsNotUtf8GetsStatusTwoAndNoFile) {
  for (const char* script : {R"sh(exec "$0" --export "$(printf 'net-\377\376.pdf')")sh",
                             R"sh(exec "$0" "--export=$(printf 'net-\377\376.pdf')")sh"}) {
    SCOPED_TRACE(script);
    const Outcome result = run({}, {"/bin/sh", "-c", script});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors,
              QStringLiteral("wulffnet: --export: 'net-\uFFFD\uFFFD.pdf' is not valid "
                             "UTF-8\n"))
        << result.errors.toStdString();
    EXPECT_TRUE(files().isEmpty()) << files().join(' ').toStdString();
  }
}

// A file that is there but cannot be read is told in one line and left as it is; the export
// goes on with the defaults. A missing one is no news.
// The width of the dark run along the pixel row through the net's centre, in twips.
double net_width_twips(const QImage& image, double centre_y_twips, double dpi) {
  const int row = static_cast<int>((centre_y_twips + 200) * dpi / 1440);
  int left = image.width(), right = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, row)) < 200) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return (right + 1 - left) * 1440 / dpi;
}

// prcal.dat's correction stretches the page unless the command says not to; without it, with one
// that cannot be read, or with one saved with another centre than prset.dat's (the defaults
// here), the net is as wide as ever: 570 twips to a centimetre.
TEST_F(ExportCommand, DrawsWithTheCalibrationsCorrectionUnlessToldNotTo) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;
    bool no_calibration;
    double width_twips;  // of a 10 cm net, the middle of its outer stroke
    double centre_y;     // twips from the printable area's top
    const char* told;    // %1: prcal.dat, %2: prset.dat
  };
  const double true_10_cm = 10 * 1440 / 2.54;
  const Case cases[] = {
      {"uncalibrated", std::nullopt, false, 5700, 7000, ""},
      {"calibrated", "scale-x 1.2\nscale-y 0.9\nprinter Lab\n", false, 1.2 * true_10_cm, 0.9 * 7000,
       ""},
      {"told not to", "scale-x 1.2\nscale-y 0.9\nprinter Lab\n", true, 5700, 7000, ""},
      {"unreadable", "scale-x 2\n", false, 5700, 7000,
       "wulffnet: cannot read %1; drawing the page uncalibrated\n"},
      {"saved with another centre", "scale-x 1.2\nscale-y 0.9\nprset-x 6000\nprset-y 7000\n", false,
       5700, 7000,
       "wulffnet: %1 was saved with a print centre other than the one in %2, as when a "
       "calibration is cut short; drawing the page uncalibrated\n"},
      {"saved with the centre in force", "scale-x 1.2\nscale-y 0.9\nprset-x 5700\nprset-y 7000\n",
       false, 1.2 * true_10_cm, 0.9 * 7000, ""},
  };
  constexpr double kDpi = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("prcal.dat"));
    if (c.file) {
      QFile file(path("prcal.dat"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*c.file);
    }
    QStringList arguments{"--export", "net.png", "--dpi", "100", "--diameter", "10"};
    if (c.no_calibration) arguments << "--no-calibration";
    const Outcome outcome = run(arguments);
    ASSERT_EQ(outcome.status, 0);
    // A pixel, and the 3-pixel stroke at 300 dpi on either side.
    EXPECT_NEAR(net_width_twips(QImage(path("net.png")), c.centre_y, kDpi), c.width_twips + 14.4,
                14.4 + 14.4);
    if (c.told[0] == 0) {
      EXPECT_EQ(outcome.errors, "");
    } else {
      EXPECT_EQ(outcome.errors,
                QString::fromUtf8(c.told).arg(path("prcal.dat"), path("prset.dat")));
    }
  }
}

// The desktop menu entry calibrates the printer in the per-user folder; an export from a folder
// without prcal.dat says that it draws uncalibrated and that --user-folder takes that calibration,
// and writes its page all the same.
TEST_F(ExportCommand, AnExportBesideTheMenusCalibrationPointsToIt) {
  struct Case {
    const char* name;
    QStringList arguments;
    const char* user_calibration;     // prcal.dat in the per-user folder; none: no file
    const char* current_calibration;  // prcal.dat in the current folder; none: no file
    bool told;
    std::optional<bool> drawn_calibrated;  // none: no net page to measure
  };
  const char* const calibrated = "scale-x 1.2\nscale-y 0.9\nprinter Lab\n";
  const Case cases[] = {
      {"only the per-user folder calibrated", {}, calibrated, nullptr, true, false},
      {"the calibration page", {"--calibration-page"}, calibrated, nullptr, true, std::nullopt},
      {"the current folder calibrated too", {}, calibrated, calibrated, false, true},
      {"told not to calibrate", {"--no-calibration"}, calibrated, nullptr, false, false},
      {"with --user-folder", {"--user-folder"}, calibrated, nullptr, false, true},
      {"the net alone", {"--net-only"}, calibrated, nullptr, false, std::nullopt},
      {"nothing calibrated", {}, nullptr, nullptr, false, false},
      {"per-user prcal.dat unreadable", {}, "scale-x 2\n", nullptr, false, false},
  };
  const QString user_folder = data_home.filePath("wulffnet");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(user_folder).removeRecursively();
    QFile::remove(path("prcal.dat"));
    if (c.user_calibration) {
      ASSERT_TRUE(QDir().mkpath(user_folder));
      QFile file(user_folder + "/prcal.dat");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.user_calibration);
    }
    if (c.current_calibration) {
      QFile file(path("prcal.dat"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.current_calibration);
    }
    const QString image = path("net.png");
    const Outcome outcome =
        run(QStringList{"--export", image, "--dpi", "100", "--diameter", "10"} + c.arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors,
              c.told ? "wulffnet: drawing the page uncalibrated: the current folder has no "
                       "prcal.dat; --user-folder uses the calibration of the menu entry, in " +
                           user_folder + "\n"
                     : QString());
    ASSERT_TRUE(QFile::exists(image)) << "written all the same";
    if (c.drawn_calibrated) {
      // A 10 cm net, and its centre, stretched by the calibration or as an uncalibrated printer
      // draws them; a pixel and the stroke on either side.
      const double scale_x = *c.drawn_calibrated ? 1.2 * 1440 / 2.54 / 570 : 1;
      const double scale_y = *c.drawn_calibrated ? 0.9 : 1;
      EXPECT_NEAR(net_width_twips(QImage(image), scale_y * 7000, 100), scale_x * 5700 + 14.4,
                  14.4 + 14.4);
    }
    QFile::remove(image);
  }
}

TEST_F(ExportCommand, AnUnreadableCalibrationIsToldInOneLine) {
  struct Calibration {
    const char* name;
    std::optional<QByteArray> file;  // none: no file
    bool told;
  };
  // The valid settings keep the 20 cm net on the paper, so that nothing else is told.
  const Calibration cases[] = {
      {"missing", std::nullopt, false},
      {"valid", "15000 5720 7100\r\n", false},
      {"UTF-8 byte order mark",
       "\xEF\xBB\xBF"
       "15000 5720 7100\r\n",
       false},
      {"DOS Ctrl-Z", "15000 5720 7100\r\n\x1A", false},
      {"UTF-16LE",
       QByteArray("\xFF\xFE"
                  "1\0 \0"
                  "2\0 \0"
                  "3\0",
                  12),
       true},
      {"value out of range", "15000 4000 60000\r\n", true},
  };
  for (const Calibration& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("prset.dat"));
    if (c.file) {
      QFile file(path("prset.dat"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*c.file);
    }
    const Outcome result = run({"--export", "net.svg"});
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    if (c.told) {
      EXPECT_EQ(result.errors, "wulffnet: cannot read " + path("prset.dat") +
                                   "; using the default printer settings\n");
    } else {
      EXPECT_EQ(result.errors, "");
    }
    QStringList expected_files{"net.svg"};
    if (c.file) expected_files.append("prset.dat");
    EXPECT_EQ(files(), expected_files);
    if (c.file) {
      QFile file(path("prset.dat"));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_TRUE(file.readAll() == *c.file);
    }
    QFile::remove(path("net.svg"));
  }
}

// A net that runs off the paper is told, a line for each side, and its page written all the same;
// the calibration page has no net to check.
TEST_F(ExportCommand, ANetOffThePaperIsToldAndWrittenAllTheSame) {
  struct Fit {
    const char* name;
    const char* settings;  // empty: no prset.dat
    QStringList arguments;
    const char* errors;
  };
  const Fit cases[] = {
      {"the default net fits", "", {"--export", "net.pdf"}, ""},
      {"off the right of A4",
       "15000 6000 10000\r\n",
       {"--export", "net.pdf"},
       "wulffnet: the net runs 3.4 mm off the printable area at the right\n"},
      {"off the bottom of Letter",
       "15000 6000 10000\r\n",
       {"--export", "net.svg", "--page", "Letter"},
       "wulffnet: the net runs 4.6 mm off the printable area at the bottom\n"},
      {"off two sides",
       "15000 6000 12000\r\n",
       {"--export", "net.png", "--dpi", "30"},
       "wulffnet: the net runs 22.3 mm off the printable area at the bottom\n"
       "wulffnet: the net runs 3.4 mm off the printable area at the right\n"},
      {"the calibration page",
       "15000 6000 12000\r\n",
       {"--export", "net.pdf", "--calibration-page"},
       ""},
  };
  for (const Fit& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("prset.dat"));
    if (*c.settings) {
      QFile file(path("prset.dat"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.settings);
    }
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, QString::fromUtf8(c.errors));
    EXPECT_TRUE(QFile::remove(path(c.arguments[1]))) << "written all the same";
  }
}

// A printer that prints at 96 % has its pages drawn at 104.17 %: a 20 cm net, 208.3 mm of page,
// fits no centre of A4's 202.9 mm printable width. Told once, in words of the paper, with the
// largest net that fits where this one is: 101.06 mm of room on its left, 19.4 cm.
TEST_F(ExportCommand, AShrinkingPrinterIsToldInOneLineInTheLocalesLanguage) {
  for (const auto& [name, contents] :
       {std::pair{"prcal.dat", "scale-x 1.0416666666666667\nscale-y 1.0416666666666667\n"},
        std::pair{"prset.dat", "15000 5500 9000\r\n"}}) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  const std::pair<const char*, const char*> cases[] = {
      {"LANG=C.UTF-8",
       "wulffnet: this printer shrinks pages to 96.0 %, so a 20 cm net does not fit the paper; "
       "up to 19.4 cm fits\n"},
      {"LANG=ja_JP.UTF-8",
       "wulffnet: このプリンターはページを 96.0 % に縮めるため、直径 20 cm のネットは用紙に入り"
       "ません。19.4 cm までなら入ります\n"},
  };
  for (const auto& [locale, told] : cases) {
    SCOPED_TRACE(locale);
    QProcessEnvironment in_locale = environment;
    wulff::set_program_locale(in_locale, {QString::fromLatin1(locale)});
    std::swap(environment, in_locale);
    const Outcome result = run({"--export", "net.pdf", "--diameter", "20"});
    std::swap(environment, in_locale);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, QString::fromUtf8(told));
    EXPECT_TRUE(QFile::remove(path("net.pdf"))) << "written all the same";
  }
}

// Where the file system has no unnamed files, QSaveFile writes to a named temporary file from the
// start: a kill before the rename leaves it behind, and the next export to the name, once it has
// lain there a minute, removes it.
TEST_F(ExportCommand, TheNextExportRemovesWhatAKilledOneLeftBehind) {
  environment.insert("LD_PRELOAD", FILE_FAULT_SHIM);
  environment.insert("WULFF_NO_UNNAMED_FILES", "1");
  // A sanitized program would refuse the shim loaded ahead of its runtime.
  environment.insert("ASAN_OPTIONS",
                     qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  environment.insert("WULFF_KILL_AT_SYNC_FOLDER", QFileInfo(dir.path()).canonicalFilePath());
  EXPECT_EQ(run({"--export", "net.pdf"}).status, -1) << "killed";
  const QStringList left = files();
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  ASSERT_TRUE(QRegularExpression("^net\\.pdf\\.[A-Za-z]{6}$").match(left.front()).hasMatch())
      << left.front().toStdString();
  // Qt's random letters now and then take the shape of a word, and such a name is kept (see the
  // export's table test); a fixed name keeps this run from depending on the draw.
  ASSERT_TRUE(QFile::rename(path(left.front()), path("net.pdf.kQzXwB")));
  wulff::backdate(path("net.pdf.kQzXwB").toStdString(), std::chrono::minutes(2));

  environment.remove("WULFF_KILL_AT_SYNC_FOLDER");
  const Outcome result = run({"--export", "net.pdf"});
  EXPECT_EQ(result.status, 0) << result.errors.toStdString();
  EXPECT_EQ(files().join(' ').toStdString(), "net.pdf");
}

// The fonts a PDF embeds, as pdffonts (poppler-utils) lists them.
QString pdf_fonts(const QString& pdf) {
  QProcess pdffonts;
  pdffonts.start(QStringLiteral("pdffonts"), {pdf});
  if (!pdffonts.waitForFinished(30000) || pdffonts.exitCode() != 0) {
    ADD_FAILURE() << "pdffonts failed on " << pdf.toStdString();
  }
  return QString::fromUtf8(pdffonts.readAllStandardOutput());
}

// The page's heading takes whichever Japanese font is installed, Noto CJK or IPA Gothic alone.
// Where none covers Japanese it is drawn as empty boxes: that is told in one line, and the page
// is written all the same.
TEST_F(ExportCommand, TheHeadingTakesAnyJapaneseFontAndAMissingOneIsTold) {
  struct Fonts {
    const char* name;
    const char* fontconfig_file;  // empty: the system's
    const char* errors;
    const char* heading_font;  // a pattern of the Japanese font's name embedded; none: no such font
  };
  const Fonts cases[] = {
      {"DejaVu alone", WULFF_FONTS_WITHOUT_JAPANESE,
       "wulffnet: no Japanese font found — Japanese text shows as empty boxes; install "
       "fonts-noto-cjk or another Japanese font\n",
       nullptr},
      {"IPA Gothic alone", WULFF_FONTS_IPA_GOTHIC_ONLY, "", "IPAPGothic"},
      {"the system's fonts", "", "", "CJK|IPA"},
  };
  static const QRegularExpression any_japanese_font(QStringLiteral("CJK|IPA"));
  for (const Fonts& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.fontconfig_file) {
      environment.insert("FONTCONFIG_FILE", c.fontconfig_file);
    } else {
      environment.remove("FONTCONFIG_FILE");
    }
    const Outcome result = run({"--export", "net.pdf"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, QString::fromUtf8(c.errors));
    QFile file(path("net.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    const QString fonts = pdf_fonts(path("net.pdf"));
    if (c.heading_font) {
      EXPECT_TRUE(fonts.contains(QRegularExpression(c.heading_font))) << fonts.toStdString();
    } else {
      EXPECT_FALSE(fonts.contains(any_japanese_font)) << fonts.toStdString();
    }
    file.remove();
  }
}

// Root writes anywhere, so the export then runs as nobody, for whom the folder is read-only. It
// runs a copy of the program in the test's folder, which nobody can reach wherever the build is.
TEST_F(ExportCommand, ReadOnlyFolderGetsStatusOneAndNoFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
  QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  QString program = WULFFNET_PROGRAM;
  QStringList as_other_user;
  if (geteuid() == 0) {
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) is needed to drop root";
    as_other_user = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
    program = path("program/wulffnet");
    ASSERT_TRUE(QDir(dir.path()).mkdir("program"));
    ASSERT_TRUE(QFile::copy(WULFFNET_PROGRAM, program));
    QFile::setPermissions(path("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(program,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  }
  for (const char* name : {"locked/net.pdf", "locked/net.svg", "locked/net.png"}) {
    SCOPED_TRACE(name);
    const Outcome result = run({"--export", name}, as_other_user, program);
    EXPECT_EQ(result.status, 1) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.startsWith("wulffnet: cannot write " + path(name)))
        << result.errors.toStdString();
    EXPECT_EQ(result.errors.count(u'\n'), 1);
    EXPECT_TRUE(QDir(path("locked")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }
}

void write_file(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of a PDF as pdftotext reads it.
QString pdf_text(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {pdf, "-"});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The net alone at true size: a 15 cm net measures 150.0 mm on the file's page, whatever the
// printer's calibration, in a box of 154 mm (437 points) that grows to hold the legend.
TEST_F(ExportCommand, NetOnlyIsTrueToSizeInATightBox) {
  write_file(path("prcal.dat"), "scale-x 1.2\nscale-y 0.9\nprinter Lab\n");
  write_file(path("prset.dat"), "15000 3000 9000\r\n");
  constexpr double kDpi = 254;
  const QStringList net{"--diameter", "15", "--net-only"};

  ASSERT_EQ(run(QStringList{"--export", "net.svg"} + net).status, 0);
  QProcess rsvg;
  rsvg.start("rsvg-convert", {"--dpi-x", "254", "--dpi-y", "254", "--background-color", "white",
                              "-o", path("svg.png"), path("net.svg")});
  ASSERT_TRUE(rsvg.waitForFinished(60000) && rsvg.exitCode() == 0);
  const QImage svg(path("svg.png"));
  EXPECT_EQ(svg.size(), QSize(1542, 1542)) << "154.2 mm at 10 pixels to the millimetre";
  const std::optional<wulff::PrintedCircle> svg_circle = wulff::find_outer_circle(svg, kDpi, 0);
  ASSERT_TRUE(svg_circle);
  EXPECT_NEAR(svg_circle->diameter_mm, 150.0, 0.1);
  EXPECT_NEAR(svg_circle->centre_x_mm, 154.2 / 2, 0.1);
  EXPECT_FALSE(read_file(path("net.svg")).contains("ヤマネコ")) << "no heading";

  struct Case {
    const char* name;
    QStringList extra;
  };
  for (const Case& c : {Case{"plain", {}}, Case{"legend", {"--legend"}}}) {
    SCOPED_TRACE(c.name);
    const QString pdf = path(QString::fromUtf8(c.name) + ".pdf");
    const Outcome outcome = run(QStringList{"--export", pdf} + net + c.extra);
    ASSERT_EQ(outcome.status, 0) << outcome.errors.toStdString();
    EXPECT_EQ(outcome.errors, "");
    const QStringList size = wulff::pdf_info(pdf).value("Page size").split(' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_EQ(size[0], "437");
    const QString text = pdf_text(pdf);
    EXPECT_FALSE(text.contains("ヤマネコ")) << "no heading";
    const std::optional<QImage> page = wulff::render_pdf_page(pdf, kDpi, dir.path());
    ASSERT_TRUE(page);
    // The square of the net, without the legend under it.
    const std::optional<wulff::PrintedCircle> circle =
        wulff::find_outer_circle(page->copy(0, 0, page->width(), page->width()), kDpi, 0);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->diameter_mm, 150.0, 0.1);
    EXPECT_NEAR(circle->centre_x_mm, 437 * 25.4 / 72 / 2, 0.1);
    if (c.extra.isEmpty()) {
      EXPECT_EQ(size[2], "437");
      EXPECT_EQ(text.trimmed(), "");
    } else {
      EXPECT_GT(size[2].toDouble(), 437 + 10) << "the box grows to hold a line of text";
      // pdftotext breaks the line at its wide full-width spaces.
      EXPECT_EQ(QString(text).remove(QRegularExpression("\\s")),
                "ウルフネット直径15cm太線10°・細線2°")
          << text.toStdString();
    }
  }
}

// The highest resolution of a 20 cm net with its legend as a manual page states it.
int documented_legend_net_dpi(const char* page, const char* pattern) {
  const QString text = QString::fromUtf8(read_file(QStringLiteral(WULFF_MANUAL_PAGES "/") + page));
  return QRegularExpression(QString::fromUtf8(pattern)).match(text).captured(1).toInt();
}

// A net-only figure is smaller than a page, so it may take a resolution no page can: its limit
// comes from its own size, legend included, once that is measured. The legend's font is the same
// under every locale, and so is the limit the manual pages give.
TEST_F(ExportCommand, NetOnlyResolutionIsBoundedByTheFiguresOwnSize) {
  const Outcome small =
      run({"--export", "small.png", "--net-only", "--diameter", "5", "--dpi", "1300"});
  ASSERT_EQ(small.status, 0) << small.errors.toStdString();
  const QImage image(path("small.png"));
  EXPECT_EQ(image.dotsPerMeterX(), 51181) << "1300 dpi";
  const std::optional<wulff::PrintedCircle> circle = wulff::find_outer_circle(image, 1300, 0);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->diameter_mm, 50.0, 0.1);

  const int limit = documented_legend_net_dpi(
      "wulffnet.1.in", R"(a 20\\~cm net alone with its legend at (\d+) dpi)");
  EXPECT_EQ(
      documented_legend_net_dpi("wulffnet.ja.1.in", R"(凡例付きの 20 cm のネットのみで (\d+) dpi)"),
      limit);
  ASSERT_GT(limit, 0);
  const QString refused = QString::number(limit + 1);
  const struct {
    const char* lang;
    QString says;
  } locales[] = {
      {"LANG=C.UTF-8",
       "--dpi: '" + refused + "' is not a whole number from 1 to " + QString::number(limit)},
      {"LANG=ja_JP.UTF-8", "'" + refused + "' は 1 から " + QString::number(limit) + " までの整数"},
  };
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.lang);
    wulff::set_program_locale(environment, {QString::fromUtf8(locale.lang)});
    const Outcome large =
        run({"--export", "large.png", "--net-only", "--legend", "--dpi", refused});
    EXPECT_EQ(large.status, 2);
    EXPECT_TRUE(large.errors.contains(locale.says)) << large.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path("large.png")));
  }
}

// fontconfig answers a generic family with a different font for each language; the program names
// its own, so the same command writes the same bytes under any locale, and an SVG viewer without
// that font is told the generic family to use in its place.
TEST_F(ExportCommand, TheSameCommandWritesTheSameFileInEveryLocale) {
  const struct {
    const char* file;
    QStringList options;
  } commands[] = {
      {"net.png", {"--net-only", "--legend"}},
      {"net.svg", {"--net-only", "--legend"}},
      {"page.png", {"--dpi", "100"}},
      {"page.svg", {}},
  };
  static const QRegularExpression font_family(R"re(font-family="([^"]*)")re");
  static const QRegularExpression with_generic(R"(^'[^']+', (sans-serif|serif)$)");
  for (const auto& command : commands) {
    SCOPED_TRACE(command.file);
    QByteArray written[2];
    for (int i : {0, 1}) {
      wulff::set_program_locale(environment, {i == 0 ? "LANG=C.UTF-8" : "LANG=ja_JP.UTF-8"});
      const Outcome outcome = run(QStringList{"--export", command.file} + command.options);
      ASSERT_EQ(outcome.status, 0) << outcome.errors.toStdString();
      written[i] = read_file(path(command.file));
      QFile::remove(path(command.file));
    }
    ASSERT_FALSE(written[0].isEmpty());
    EXPECT_TRUE(written[0] == written[1])
        << written[0].size() << " against " << written[1].size() << " bytes";
    if (!QString::fromUtf8(command.file).endsWith(".svg")) continue;
    int families = 0;
    for (const QRegularExpressionMatch& match : font_family.globalMatch(written[0])) {
      ++families;
      EXPECT_TRUE(with_generic.match(match.captured(1)).hasMatch())
          << match.captured(1).toStdString();
    }
    EXPECT_GT(families, 0);
  }
}

}  // namespace
