#include "core/crystal/pole_text.h"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/base/number_reader.h"

namespace wulff {
namespace {

// The text with its full-width forms as ASCII, brackets included, and its separators (blank,
// comma, the ideographic space and commas) as blanks.
std::string plain_form(std::string_view text) {
  static constexpr std::pair<std::string_view, char> kWide[] = {
      {"\u3000", ' '}, {"\uff0c", ' '}, {"\u3001", ' '}, {"\uff08", '('},
      {"\uff09", ')'}, {"\uff3b", '['}, {"\uff3d", ']'}};
  const std::string ascii = ascii_number_forms(text);
  std::string out;
  for (size_t i = 0; i < ascii.size();) {
    bool replaced = false;
    for (const auto& [wide, narrow] : kWide) {
      if (ascii.compare(i, wide.size(), wide) == 0) {
        out += narrow;
        i += wide.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    out += ascii[i] == ',' ? ' ' : ascii[i];
    ++i;
  }
  return out;
}

std::optional<std::vector<int>> indices_of(std::string_view inner) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : inner) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  if (words.size() == 1) {
    // Run together: one digit each, a minus before a negative one.
    std::vector<std::string> split;
    for (size_t i = 0; i < words[0].size(); ++i) {
      const bool sign = words[0][i] == '-' && i + 1 < words[0].size();
      split.push_back(words[0].substr(i, sign ? 2 : 1));
      if (sign) ++i;
    }
    words = split;
  }
  std::vector<int> indices;
  for (const std::string& w : words) {
    const std::optional<int> value = whole_number_value(w);
    if (!value) return std::nullopt;
    indices.push_back(*value);
  }
  return indices;
}

std::optional<Pole> three_indices(PoleKind kind, const std::vector<int>& i, bool hexagonal) {
  if (i.size() == 3) return Pole{kind, i[0], i[1], i[2]};
  if (i.size() != 4 || !hexagonal || i[2] != -(i[0] + i[1])) return std::nullopt;
  if (kind == PoleKind::kPlane) return Pole{kind, i[0], i[1], i[3]};
  int u = i[0] - i[2], v = i[1] - i[2], w = i[3];
  const int common = std::gcd(std::gcd(u, v), w);
  if (common > 1) u /= common, v /= common, w /= common;
  return Pole{kind, u, v, w};
}

}  // namespace

std::optional<Pole> read_pole(std::string_view text, bool hexagonal_axes) {
  std::string plain = plain_form(text);
  const size_t first = plain.find_first_not_of(' ');
  const size_t last = plain.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  plain = plain.substr(first, last - first + 1);
  PoleKind kind = PoleKind::kPlane;
  if (plain.front() == '(' || plain.front() == '[') {
    const char close = plain.front() == '(' ? ')' : ']';
    if (plain.size() < 2 || plain.back() != close) return std::nullopt;
    kind = plain.front() == '(' ? PoleKind::kPlane : PoleKind::kDirection;
    plain = plain.substr(1, plain.size() - 2);
  }
  const std::optional<std::vector<int>> indices = indices_of(plain);
  if (!indices) return std::nullopt;
  const std::optional<Pole> pole = three_indices(kind, *indices, hexagonal_axes);
  if (!pole || (pole->h == 0 && pole->k == 0 && pole->l == 0)) return std::nullopt;
  return pole;
}

}  // namespace wulff
