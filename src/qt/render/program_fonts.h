#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace wulff {

// The two families every text of the program is drawn in. They are chosen by name, never left to
// the platform: fontconfig answers a generic family such as "Sans Serif" with a different font for
// each language, so the window, its dialogs and every exported file would change with the locale.
struct ProgramFonts {
  QString gothic;  // the window, its dialogs, the legends and the headings that name no font
  QString mincho;  // where a Mincho face is named; the Gothic when no Mincho is installed
};

// The program's families among the installed families that cover Japanese, in a fixed order of
// preference: for the Gothic IPAPGothic, IPAGothic, IPAexGothic, VL PGothic, VL Gothic, Noto Sans
// CJK JP, then the first other family whose name says neither Mincho nor Serif, then the first at
// all; for the Mincho IPAPMincho, IPAMincho, IPAexMincho, Noto Serif CJK JP, then the first family
// named Mincho, then the Gothic. With no family covering Japanese, both are fallback. installed
// tells whether a family is there under any of its names.
using FamilyInstalled = std::function<bool(const QString&)>;
ProgramFonts choose_program_fonts(QStringList japanese_families, const FamilyInstalled& installed,
                                  const QString& fallback);

// Chosen from the installed fonts on the first call; needs a QGuiApplication.
const ProgramFonts& program_fonts();

// Makes the Gothic the application's font, so that dialogs and message boxes match the window.
void use_program_fonts();

// The family that draws a font name the program stores: the Windows Mincho names (the printed
// heading's, the engine row's) give the Mincho, any other name is itself.
QString family_for_font_name(const std::string& name);

// The CSS generic family to fall back on for a family: serif for one whose name says Mincho or
// Serif, else sans-serif.
QString generic_family(const QString& family);

}  // namespace wulff
