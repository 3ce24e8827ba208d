#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "qt/printing/calibration_store.h"
#include "qt/printing/prset_file.h"
#include "support/two_calibrations.h"

namespace wulff {
namespace {

const QString kSaver = QStringLiteral(CALIBRATION_SAVER);
constexpr int kWaitMs = 20000;

// What a start of the program finds in the folder: calibration A or B in force with its own
// centre, a pair told as interrupted, or anything else, such as one calibration's correction in
// force with the other's centre.
enum class PairFound { a, b, interrupted, other };

PairFound pair_found(const QDir& folder) {
  const CalibrationRead read = read_calibration(folder);
  if (read.interrupted) return PairFound::interrupted;
  const std::optional<PrinterSettings> settings = read_prset(folder);
  if (!read.calibration || !settings) return PairFound::other;
  const auto is = [&](const CalibrationPair& pair) {
    return read.calibration->correction == pair.calibration.correction &&
           read.calibration->shift == pair.calibration.shift && *settings == pair.settings;
  };
  if (is(kCalibrationA)) return PairFound::a;
  if (is(kCalibrationB)) return PairFound::b;
  return PairFound::other;
}

class CalibrationPairTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temporary.isValid()); }

  // Starts a saver and waits until it says the first word of its work.
  void start(QProcess& saver, const char* mode) const {
    saver.start(kSaver, {folder.path(), QString::fromLatin1(mode)});
    ASSERT_TRUE(saver.waitForReadyRead(kWaitMs)) << saver.readAllStandardError().toStdString();
  }

  // Records and shows how often each was found, for the run's log.
  void report(const std::map<PairFound, int>& found) {
    const auto count = [&](PairFound kind) {
      const auto it = found.find(kind);
      return it == found.end() ? 0 : it->second;
    };
    RecordProperty("pairs_a", count(PairFound::a));
    RecordProperty("pairs_b", count(PairFound::b));
    RecordProperty("interrupted", count(PairFound::interrupted));
    std::cout << "A " << count(PairFound::a) << ", B " << count(PairFound::b) << ", interrupted "
              << count(PairFound::interrupted) << ", other " << count(PairFound::other) << '\n';
  }

  QTemporaryDir temporary;
  QDir folder{temporary.path()};
};

// How long a saver takes for A and B once, in microseconds: a sanitizer's build takes many times
// longer than a plain one, and the kills must fall on every moment of a save either way.
int two_saves_microseconds(const QString& folder) {
  QProcess saver;
  saver.start(kSaver, {folder, QStringLiteral("alternate")});
  if (!saver.waitForReadyRead(kWaitMs)) return 0;
  saver.readLine();  // "saving"
  QElapsedTimer clock;
  clock.start();
  for (int saved = 0; saved < 2;) {
    if (!saver.canReadLine() && !saver.waitForReadyRead(kWaitMs)) return 0;
    while (saver.canReadLine()) saved += saver.readLine().startsWith("saved") ? 1 : 0;
  }
  const auto elapsed = static_cast<int>(clock.nsecsElapsed() / 1000);
  saver.kill();
  saver.waitForFinished(kWaitMs);
  return elapsed;
}

// A kill at any moment of the save leaves the pair whole, old or new, or one that reads as
// interrupted; never the new correction in force with the old centre.
TEST_F(CalibrationPairTest, AKillAtAnyMomentOfASaveNeverLeavesAMixedPairInForce) {
  const int two_saves = two_saves_microseconds(folder.path());
  ASSERT_GT(two_saves, 0) << "the saver did not save";
  ASSERT_TRUE(save_calibration(folder, kCalibrationA.settings, kCalibrationA.calibration).saved);
  std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> microseconds(0, std::max(30000, 2 * two_saves));
  std::map<PairFound, int> found;
  for (int kill = 0; kill < 300; ++kill) {
    QProcess saver;
    start(saver, "alternate");
    ASSERT_FALSE(HasFatalFailure());
    QThread::usleep(static_cast<unsigned long>(microseconds(random)));
    ASSERT_EQ(saver.state(), QProcess::Running) << saver.readAllStandardError().toStdString();
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished(kWaitMs));
    const PairFound pair = pair_found(folder);
    ++found[pair];
    ASSERT_NE(pair, PairFound::other) << "after kill " << kill;
  }
  report(found);
  EXPECT_GT(found[PairFound::a], 0);
  EXPECT_GT(found[PairFound::b], 0);
}

// Each round, two processes save A and B into one folder at the same moment: both saves succeed,
// one after the other, and the folder holds one whole pair.
TEST_F(CalibrationPairTest, TwoSavesAtOnceBothSucceedAndLeaveOneWholePair) {
  std::map<PairFound, int> found;
  for (int round = 0; round < 200; ++round) {
    QProcess saver_a, saver_b;
    start(saver_a, "a");
    start(saver_b, "b");
    ASSERT_FALSE(HasFatalFailure());
    // Told to go in turns, so that either may come first.
    QProcess& first = round % 2 == 0 ? saver_a : saver_b;
    QProcess& second = round % 2 == 0 ? saver_b : saver_a;
    for (QProcess* saver : {&first, &second}) {
      saver->write("go\n");
      ASSERT_TRUE(saver->waitForBytesWritten(kWaitMs));
    }
    for (QProcess* saver : {&saver_a, &saver_b}) {
      ASSERT_TRUE(saver->waitForFinished(kWaitMs));
      EXPECT_EQ(saver->exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(saver->exitCode(), 0)
          << "round " << round << ": " << saver->readAllStandardError().toStdString();
    }
    const PairFound pair = pair_found(folder);
    ++found[pair];
    ASSERT_TRUE(pair == PairFound::a || pair == PairFound::b) << "round " << round;
  }
  report(found);
}

}  // namespace
}  // namespace wulff
