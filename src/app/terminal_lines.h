#pragma once

#include <QString>
#include <QStringView>

namespace wulff {

// The columns a terminal gives the text: two for each East Asian wide or full-width character,
// one for any other.
int terminal_columns(QStringView text);

// The text with a line break put in wherever the next piece would take the line past `columns`.
// Lines break where Unicode's line breaking allows (never before 。 or ）, never after （), and
// only after a space or beside a wide character, so that words and option names stay whole. A
// piece wider than `columns` keeps a line of its own.
QString broken_to_columns(const QString& text, int columns);

}  // namespace wulff
