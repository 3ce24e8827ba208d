#include "qt/printing/calibration_store.h"

#include <QFile>
#include <QFileInfo>
#include <string>
#include <string_view>

#include "core/base/stereo_state.h"
#include "qt/files/save_leftovers.h"
#include "qt/printing/prset_file.h"

namespace wulff {
namespace {

// Three short lines; a bigger file is no calibration of ours.
constexpr qint64 kMaxBytes = 4096;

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

}  // namespace

QString calibration_path(const QDir& folder) {
  return QFileInfo(folder.filePath(QString::fromLatin1(kCalibrationFileName))).absoluteFilePath();
}

CalibrationRead read_calibration(const QDir& folder) {
  const QString path = calibration_path(folder);
  if (!QFileInfo::exists(path)) return {};
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {{}, true};
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) return {{}, true};
  const std::optional<StoredCalibration> calibration = parse_bytes(bytes);
  return {calibration, !calibration.has_value()};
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
  remove_own_leftovers(path, kMaxBytes, holds_calibration);
  const std::optional<QByteArray> before = current_bytes(path);
  const std::string text = format_calibration(calibration);
  const FileSave saved = save_file_atomically(path, QByteArrayView(text.data(), text.size()));
  if (!saved.saved) return saved;
  const FileSave settings_saved = write_prset(folder, settings);
  if (settings_saved.saved) return settings_saved;
  // Without its centre a correction would print the net off its place.
  if (before) {
    save_file_atomically(path, *before);
  } else {
    QFile::remove(path);
  }
  return settings_saved;
}

}  // namespace wulff
