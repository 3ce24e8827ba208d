#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace wulff {

// The locale a program run as a child process sees: the variables that choose the language of
// its messages are all removed, then `settings` ("NAME=value") are set. The default, C.UTF-8,
// gives English whatever the tester's own locale.
inline void set_program_locale(QProcessEnvironment& environment,
                               const QStringList& settings = {QStringLiteral("LANG=C.UTF-8")}) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
  for (const QString& setting : settings) {
    environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  }
}

}  // namespace wulff
