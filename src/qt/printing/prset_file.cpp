#include "printing/prset_file.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

namespace wulff {
namespace {

// The file holds one short line; reading no more than this keeps a huge or endless file from
// stalling the program.
constexpr qint64 kMaxReadBytes = 4096;

QString prset_path(const QDir& folder) {
  return folder.filePath(QString::fromLatin1(kPrinterSettingsFileName));
}

}  // namespace

std::optional<PrinterSettings> read_prset(const QDir& folder) {
  const QString path = prset_path(folder);
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kMaxReadBytes);
  std::string_view contents(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!file.atEnd()) contents = whole_tokens_of(contents);
  return parse_printer_settings(contents);
}

FileSave write_prset(const QDir& folder, const PrinterSettings& settings) {
  const std::string line = format_printer_settings(settings);
  return save_file_atomically(prset_path(folder), QByteArrayView(line.data(), line.size()));
}

PrinterSettingsLoad load_printer_settings(StereoState& state, const QDir& folder) {
  if (const std::optional<PrinterSettings> settings = read_prset(folder)) {
    set_printer_settings(state, *settings);
    return {.read = true, .defaults_save = {}};
  }
  set_printer_settings(state, kDefaultPrinterSettings);
  return {.read = false, .defaults_save = write_prset(folder, kDefaultPrinterSettings)};
}

}  // namespace wulff
