#include "qt/printing/calibration_store.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <string>
#include <string_view>

#include "core/base/stereo_state.h"
#include "qt/files/save_leftovers.h"
#include "qt/printing/calibration_lock.h"
#include "qt/printing/prset_file.h"

namespace wulff {
namespace {

// Three short lines; a bigger file is no calibration of ours.
constexpr qint64 kMaxBytes = 4096;

// Another process's save of the pair takes milliseconds: a read waits this long for it at most,
// and a save a few seconds, for a lock left by a killed process to turn stale.
constexpr std::chrono::milliseconds kReadWait{1000};
constexpr std::chrono::seconds kSaveWait{5};

std::optional<StoredCalibration> parse_bytes(const QByteArray& bytes) {
  return parse_calibration(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool holds_calibration(QFile& file) {
  const QByteArray bytes = file.read(kMaxBytes + 1);
  return bytes.size() <= kMaxBytes && parse_bytes(bytes).has_value();
}

// The file's bytes as they are now, all of them, to put back; none when there is no file.
std::optional<QByteArray> current_bytes(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// Puts back a file a save replaced, or removes the one it made.
void put_back(const QString& path, const std::optional<QByteArray>& before) {
  if (before) {
    save_file_atomically(path, *before);
  } else {
    QFile::remove(path);
  }
}

// The pair as it is, read with no lock: the caller holds it or has waited for it.
CalibrationRead read_pair(const QDir& folder) {
  const QString path = calibration_path(folder);
  if (!QFileInfo::exists(path)) return {};
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {{}, true};
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) return {{}, true};
  const std::optional<StoredCalibration> calibration = parse_bytes(bytes);
  if (!calibration) return {{}, true};
  if (!goes_with(*calibration, read_prset(folder).value_or(kDefaultPrinterSettings))) {
    return {{}, false, true};
  }
  return {calibration};
}

FileSave save_calibration_file(const QString& path, const StoredCalibration& calibration) {
  remove_own_leftovers(path, kMaxBytes, holds_calibration);
  const std::string text = format_calibration(calibration);
  return save_file_atomically(path, QByteArrayView(text.data(), text.size()));
}

FileSave unrecordable_centre(const QString& path, const PrinterSettings& settings) {
  return {.saved = false,
          .path = path,
          .reason = QStringLiteral("印刷の中心（X %1、Y %2）が設定できる範囲の外です。")
                        .arg(settings.pr_cnt_x)
                        .arg(settings.pr_cnt_y)};
}

FileSave kept_waiting(const QString& path) {
  return {.saved = false,
          .path = path,
          .reason = QStringLiteral(
                        "別に開いているこのプログラムがこのフォルダーに保存しているところで、"
                        "%1 秒待っても終わりませんでした。しばらくしてからやり直してください。")
                        .arg(kSaveWait.count())};
}

}  // namespace

QString calibration_path(const QDir& folder) {
  return QFileInfo(folder.filePath(QString::fromLatin1(kCalibrationFileName))).absoluteFilePath();
}

CalibrationRead read_calibration(const QDir& folder) {
  // A folder never calibrated gets no lock file.
  if (!QFileInfo::exists(calibration_path(folder))) return {};
  CalibrationLock lock(folder);
  lock.take(kReadWait);  // past the wait, the pair is read as it is
  return read_pair(folder);
}

void set_printer_correction(StereoState& state, const std::optional<StoredCalibration>& read) {
  if (read) {
    state.printer_correction = read->correction;
    state.printer_shift = read->shift;
  } else {
    state.printer_correction.reset();
    state.printer_shift.reset();
  }
}

FileSave save_calibration(const QDir& folder, const PrinterSettings& settings,
                          const StoredCalibration& calibration) {
  const QString path = calibration_path(folder);
  StoredCalibration recorded = calibration;
  recorded.saved_centre = print_centre_of(settings);
  if (!recorded.saved_centre) return unrecordable_centre(path, settings);
  CalibrationLock lock(folder);
  if (!lock.take(kSaveWait)) return kept_waiting(path);
  const std::optional<QByteArray> before = current_bytes(path);
  const FileSave saved = save_calibration_file(path, recorded);
  if (!saved.saved) return saved;
  const FileSave settings_saved = write_prset(folder, settings);
  // Without its centre a correction would print the net off its place.
  if (!settings_saved.saved) put_back(path, before);
  return settings_saved;
}

FileSave save_printer_settings(const QDir& folder, const PrinterSettings& settings) {
  const QString path = prset_path(folder);
  const std::optional<PrintCentre> centre = print_centre_of(settings);
  if (!centre) return unrecordable_centre(path, settings);
  CalibrationLock lock(folder);
  if (!lock.take(kSaveWait)) return kept_waiting(path);
  std::optional<StoredCalibration> in_force = read_pair(folder).calibration;
  const std::optional<QByteArray> before = current_bytes(path);
  const FileSave saved = write_prset(folder, settings);
  if (!saved.saved || !in_force || in_force->saved_centre == centre) return saved;
  in_force->saved_centre = centre;
  const FileSave recorded = save_calibration_file(calibration_path(folder), *in_force);
  // A calibration recorded with the old centre would no longer be in force.
  if (!recorded.saved) put_back(path, before);
  return recorded;
}

}  // namespace wulff
