#pragma once

class QCoreApplication;
class QLocale;

namespace wulff {

// Loads Qt's own Japanese texts (qtbase_ja from the translations folder Qt reports), so that the
// print dialog, the message-box buttons and the overwrite question speak Japanese like the rest
// of the window. Call once the application exists. False, with a warning, when Qt's Japanese
// translations are not installed: Qt's dialogs then stay in English.
bool install_japanese_qt_translations(QCoreApplication& app);

// Whether the command line is to speak Japanese: the first of the locale's user-interface
// languages that the program speaks, English or Japanese, decides; any other gives English.
bool command_line_in_japanese(const QLocale& locale);

// Where the user's environment asks for Japanese (LANGUAGE, LC_ALL, LC_MESSAGES or LANG, whether
// or not that locale is generated), loads the Japanese texts of the command line built into the
// program: --help, the error lines and those of Qt's command-line parser. Call on each
// application the program makes, before anything is printed or any option declared; the
// window's own texts are Japanese whatever the locale.
void install_command_line_translations(QCoreApplication& app);

}  // namespace wulff
