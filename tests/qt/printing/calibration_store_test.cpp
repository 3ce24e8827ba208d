#include "qt/printing/calibration_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/base/stereo_state.h"
#include "qt/printing/prset_file.h"

namespace wulff {
namespace {

const QByteArray kOldCalibration = "scale-x 1.01\nscale-y 0.99\nprinter Old\n";
const StoredCalibration kNew{{1 / 0.96, 100 / 100.4}, PrinterShift{1.5, -2.25}, "Office_Laser"};
constexpr PrinterSettings kNewSettings{15000, 5714, 7014};

class CalibrationStore : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temporary.isValid()); }

  void put(const char* name, const QByteArray& bytes) const {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray bytes_of(const char* name) const {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  QTemporaryDir temporary;
  QDir folder{temporary.path()};
};

TEST_F(CalibrationStore, SavesBothFilesAndReadsTheCalibrationBackIntoTheState) {
  EXPECT_EQ(read_calibration(folder).calibration, std::nullopt);
  EXPECT_FALSE(read_calibration(folder).unreadable);

  const FileSave save = save_calibration(folder, kNewSettings, kNew);
  ASSERT_TRUE(save.saved) << save.reason.toStdString();
  EXPECT_EQ(read_prset(folder), kNewSettings);
  const CalibrationRead read = read_calibration(folder);
  EXPECT_EQ(read.calibration, kNew);

  auto state = std::make_unique<StereoState>();
  set_printer_correction(*state, read.calibration);
  EXPECT_EQ(state->printer_correction, kNew.correction);
  set_printer_correction(*state, std::nullopt);
  EXPECT_EQ(state->printer_correction, std::nullopt);
}

// Someone else's file, or a newer program's, under the name: an uncalibrated printer, told of,
// and the file stays as it is.
TEST_F(CalibrationStore, AFileThatHoldsNoCalibrationIsUnreadableAndLeftAlone) {
  for (const QByteArray& bytes :
       {QByteArray("scale-x 2\nscale-y 1\n"), QByteArray("colour blue\n"), QByteArray(5000, 'a')}) {
    put("prcal.dat", bytes);
    const CalibrationRead read = read_calibration(folder);
    EXPECT_EQ(read.calibration, std::nullopt);
    EXPECT_TRUE(read.unreadable);
    EXPECT_EQ(bytes_of("prcal.dat"), bytes);
  }
}

// prset.dat cannot be replaced (a folder holds its name): the calibration saved just before it
// is put back, or taken away when there was none, so no correction goes without its centre.
TEST_F(CalibrationStore, WhenPrsetCannotBeSavedTheCalibrationIsAsItWas) {
  ASSERT_TRUE(folder.mkdir(QStringLiteral("prset.dat")));
  FileSave save = save_calibration(folder, kNewSettings, kNew);
  EXPECT_FALSE(save.saved);
  EXPECT_EQ(save.path, prset_path(folder));
  EXPECT_EQ(bytes_of("prcal.dat"), "(missing)");

  // A calibration, and a file of someone else's far larger than any calibration: each is put
  // back whole.
  for (const QByteArray& before : {kOldCalibration, QByteArray(64 * 1024, 'a') + "\n"}) {
    put("prcal.dat", before);
    save = save_calibration(folder, kNewSettings, kNew);
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(bytes_of("prcal.dat"), before);
  }
}

}  // namespace
}  // namespace wulff
