#pragma once

class QCoreApplication;

namespace wulff {

// Loads Qt's own Japanese texts (qtbase_ja from the translations folder Qt reports), so that the
// print dialog, the message-box buttons and the overwrite question speak Japanese like the rest
// of the window. Call once the application exists. False, with a warning, when Qt's Japanese
// translations are not installed: Qt's dialogs then stay in English.
bool install_japanese_qt_translations(QCoreApplication& app);

}  // namespace wulff
