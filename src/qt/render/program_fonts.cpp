#include "qt/render/program_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <algorithm>

namespace wulff {
namespace {

// The IPA faces first: they keep the line heights of the Windows faces the pages were laid out in,
// where Noto CJK's lines are a third taller and push the net page's heading into a 20 cm net.
// Proportional before fixed-width, or the captions' Latin letters are set as on a typewriter.
const QStringList kGothicPreference = {
    QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
    QStringLiteral("VL PGothic"), QStringLiteral("VL Gothic"), QStringLiteral("Noto Sans CJK JP")};
const QStringList kMinchoPreference = {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                                       QStringLiteral("IPAexMincho"),
                                       QStringLiteral("Noto Serif CJK JP")};

// The Windows names of the Mincho face that the window's layout and the printed pages give.
const QStringList kWindowsMinchoNames = {QStringLiteral("MS Mincho"), QStringLiteral("MS PMincho"),
                                         QStringLiteral("ＭＳ 明朝"),
                                         QStringLiteral("ＭＳ Ｐ明朝")};

bool names_mincho(const QString& family) {
  static const QRegularExpression mincho(QStringLiteral("Mincho|明朝"),
                                         QRegularExpression::CaseInsensitiveOption);
  return family.contains(mincho);
}

bool names_serif(const QString& family) {
  return names_mincho(family) || family.contains(QStringLiteral("Serif"), Qt::CaseInsensitive);
}

// The first preferred family installed, else the first of the listed ones that fits; empty if
// none.
template <typename Fits>
QString first_choice(const QStringList& preference, const FamilyInstalled& installed,
                     const QStringList& listed, Fits fits) {
  for (const QString& family : preference) {
    if (installed(family)) return family;
  }
  const auto fitting = std::ranges::find_if(listed, fits);
  return fitting == listed.end() ? QString() : *fitting;
}

}  // namespace

ProgramFonts choose_program_fonts(QStringList japanese_families, const FamilyInstalled& installed,
                                  const QString& fallback) {
  if (japanese_families.isEmpty()) return {fallback, fallback};
  // Sorted, so that the order the platform lists them in never decides.
  japanese_families.sort();
  QString gothic = first_choice(kGothicPreference, installed, japanese_families,
                                [](const QString& family) { return !names_serif(family); });
  if (gothic.isEmpty()) gothic = japanese_families.first();
  const QString mincho =
      first_choice(kMinchoPreference, installed, japanese_families, names_mincho);
  return {gothic, mincho.isEmpty() ? gothic : mincho};
}

const ProgramFonts& program_fonts() {
  // Qt lists a family under its name in the locale's language (IPAゴシック where Japanese is
  // asked for), so the preferred families are looked up by their English names, which every
  // locale resolves.
  static const ProgramFonts fonts = choose_program_fonts(
      QFontDatabase::families(QFontDatabase::Japanese),
      [](const QString& family) { return QFontDatabase::hasFamily(family); },
      QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
  return fonts;
}

void use_program_fonts() {
  QFont font = QGuiApplication::font();
  font.setFamily(program_fonts().gothic);
  // QApplication's setter also drops the fonts a desktop theme gives particular widget classes
  // (message boxes, menus), which would not match; it needs the widgets' application.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QApplication::setFont(font);
  } else {
    QGuiApplication::setFont(font);
  }
}

QString family_for_font_name(const std::string& name) {
  const QString family = QString::fromStdString(name);
  return kWindowsMinchoNames.contains(family) ? program_fonts().mincho : family;
}

QString generic_family(const QString& family) {
  return names_serif(family) ? QStringLiteral("serif") : QStringLiteral("sans-serif");
}

}  // namespace wulff
