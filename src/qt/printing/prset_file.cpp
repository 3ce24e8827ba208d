#include "qt/printing/prset_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <string_view>

namespace wulff {
namespace {

// The file holds one short line; reading no more than this keeps a huge or endless file from
// stalling the program.
constexpr qint64 kMaxReadBytes = 4096;

// An unreadable prset.dat is kept under this name before the defaults replace it.
constexpr char kUnreadableCopySuffix[] = ".bad";

std::optional<PrinterSettings> parse_bytes(const QByteArray& bytes) {
  return parse_printer_settings(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// QSaveFile names its temporary file after the target with a dot and six random letters; Qt 6.4
// links its unnamed file there just before the rename, or writes there from the start where the
// file system has no unnamed files. A kill at that moment leaves it behind.
bool is_own_leftover(const QFileInfo& entry) {
  static const QRegularExpression temporary_name(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(QString::fromLatin1(kPrinterSettingsFileName)) +
      QStringLiteral("\\.[A-Za-z0-9]{6}")));
  if (!temporary_name.match(entry.fileName()).hasMatch()) return false;
  if (entry.isSymLink() || !entry.isFile() || entry.size() > kMaxReadBytes) return false;
  QFile file(entry.filePath());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(kMaxReadBytes + 1);
  return bytes.size() <= kMaxReadBytes && parse_bytes(bytes).has_value();
}

// Only a small regular file of ours holding a settings line goes: anything else that happens to
// match the name belongs to someone else.
void remove_own_leftovers(const QDir& folder) {
  const QString pattern = QString::fromLatin1(kPrinterSettingsFileName) + QStringLiteral(".*");
  for (const QFileInfo& entry : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden)) {
    if (is_own_leftover(entry)) QFile::remove(entry.filePath());
  }
}

// The whole file, byte for byte, however much of it the settings' read looks at: whatever the
// user put there is theirs.
FileSave keep_unreadable_prset(const QDir& folder) {
  const QString copy_path = prset_path(folder) + QString::fromLatin1(kUnreadableCopySuffix);
  QFile file(prset_path(folder));
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return {.saved = false, .path = copy_path, .reason = file.errorString()};
  }
  return save_file_atomically(copy_path, bytes);
}

}  // namespace

QString prset_path(const QDir& folder) {
  return QFileInfo(folder.filePath(QString::fromLatin1(kPrinterSettingsFileName)))
      .absoluteFilePath();
}

bool prset_exists(const QDir& folder) { return QFileInfo(prset_path(folder)).isFile(); }

std::optional<PrinterSettings> read_prset(const QDir& folder) {
  if (!prset_exists(folder)) return std::nullopt;
  const QString path = prset_path(folder);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kMaxReadBytes);
  std::string_view contents(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!file.atEnd()) contents = whole_tokens_of(contents);
  return parse_printer_settings(contents);
}

FileSave write_prset(const QDir& folder, const PrinterSettings& settings) {
  remove_own_leftovers(folder);  // first, so that their space is free for the save
  const std::string line = format_printer_settings(settings);
  return save_file_atomically(prset_path(folder), QByteArrayView(line.data(), line.size()));
}

PrinterSettingsLoad load_printer_settings(StereoState& state, const QDir& folder) {
  if (const std::optional<PrinterSettings> settings = read_prset(folder)) {
    set_printer_settings(state, *settings);
    return {.read = true, .unreadable_copy = {}, .defaults_save = {}};
  }
  set_printer_settings(state, kDefaultPrinterSettings);
  PrinterSettingsLoad load;
  if (prset_exists(folder)) {
    load.unreadable_copy = keep_unreadable_prset(folder);
    if (!load.unreadable_copy->saved) return load;  // the user's values stay in the file
  }
  load.defaults_save = write_prset(folder, kDefaultPrinterSettings);
  return load;
}

}  // namespace wulff
