#include "app/terminal_lines.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace wulff {
namespace {

// The East Asian Wide and Fullwidth blocks as terminals' wcwidth takes them: Hangul Jamo, CJK
// punctuation, kana and ideographs, Hangul syllables, compatibility ideographs and forms, the
// full-width forms and the supplementary ideographic planes.
struct CodePointRange {
  char32_t first;
  char32_t last;
};
constexpr CodePointRange kWideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE10, 0xFE19},  {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};

bool is_wide(char32_t code_point) {
  return std::ranges::any_of(kWideRanges, [code_point](const CodePointRange& range) {
    return code_point >= range.first && code_point <= range.last;
  });
}

// The character that ends at `end` and the one that starts there, surrogate pairs taken whole.
char32_t code_point_before(QStringView text, qsizetype end) {
  if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate()) {
    return QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
  }
  return text[end - 1].unicode();
}

char32_t code_point_at(QStringView text, qsizetype start) {
  if (start + 1 < text.size() && text[start].isHighSurrogate() &&
      text[start + 1].isLowSurrogate()) {
    return QChar::surrogateToUcs4(text[start], text[start + 1]);
  }
  return text[start].unicode();
}

// Qt's line breaking would also break after a hyphen, as in --net-|only.
bool breaks_here(QStringView text, qsizetype at) {
  if (at == text.size()) return true;
  return text[at - 1].isSpace() || is_wide(code_point_before(text, at)) ||
         is_wide(code_point_at(text, at));
}

QStringView without_trailing_spaces(QStringView text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

}  // namespace

int terminal_columns(QStringView text) {
  int columns = 0;
  for (const uint code_point : text.toUcs4()) columns += is_wide(code_point) ? 2 : 1;
  return columns;
}

QString broken_to_columns(const QString& text, int columns) {
  QString broken;
  qsizetype line_start = 0;
  qsizetype piece_start = 0;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
    if (!breaks_here(text, end)) continue;
    const QStringView line = QStringView(text).mid(line_start, end - line_start);
    if (piece_start > line_start && terminal_columns(without_trailing_spaces(line)) > columns) {
      const QStringView full = QStringView(text).mid(line_start, piece_start - line_start);
      broken += without_trailing_spaces(full).toString() + u'\n';
      line_start = piece_start;
    }
    piece_start = end;
  }
  return broken + text.mid(line_start);
}

}  // namespace wulff
