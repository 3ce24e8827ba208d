#include "app/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <optional>

namespace wulff {
namespace {

UserFolder cannot_find(const QString& reason, const QString& japanese_reason) {
  return {
      .path = {},
      .error_line =
          QStringLiteral("wulffnet: ") +
          QCoreApplication::translate("UserFolder", "cannot find the user folder: %1").arg(reason),
      .error_message = QStringLiteral("設定ファイルを置くユーザーフォルダーが決まりません。\n"
                                      "理由：%1\nプログラムを終了します。")
                           .arg(japanese_reason)};
}

// Why HOME cannot be the base of the folder: Qt reads an unset or empty HOME as the root and a
// relative one as a folder under the current one.
std::optional<UserFolder> unusable_home() {
  if (!qEnvironmentVariableIsSet("HOME")) {
    return cannot_find(QCoreApplication::translate("UserFolder", "HOME is not set"),
                       QStringLiteral("環境変数 HOME が設定されていません。"));
  }
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) {
    return cannot_find(QCoreApplication::translate("UserFolder", "HOME is empty"),
                       QStringLiteral("環境変数 HOME が空です。"));
  }
  if (QDir::isRelativePath(home)) {
    return cannot_find(
        QCoreApplication::translate("UserFolder", "HOME '%1' is not an absolute path").arg(home),
        QStringLiteral("環境変数 HOME の値 %1 は絶対パスではありません。").arg(home));
  }
  return std::nullopt;
}

}  // namespace

UserFolder find_user_folder() {
  const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
  if (data_home.isEmpty() || QDir::isRelativePath(data_home)) {
    // The XDG base directory spec calls a relative XDG_DATA_HOME invalid and says to ignore it;
    // Qt would take it as it is. Without it Qt takes HOME/.local/share, here and in whatever is
    // started from here.
    qunsetenv("XDG_DATA_HOME");
    if (std::optional<UserFolder> failure = unusable_home()) return *failure;
  }
  return {.path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
          .error_line = {},
          .error_message = {}};
}

UserFolder make_user_folder() {
  const UserFolder found = find_user_folder();
  if (found.path.isEmpty() || QDir().mkpath(found.path)) return found;
  return {
      .path = {},
      .error_line = QStringLiteral("wulffnet: ") +
                    QCoreApplication::translate("UserFolder", "cannot create the user folder %1")
                        .arg(found.path),
      .error_message = QStringLiteral("設定ファイルを置くユーザーフォルダー %1 "
                                      "を作れませんでした。\nプログラムを終了します。")
                           .arg(found.path)};
}

}  // namespace wulff
