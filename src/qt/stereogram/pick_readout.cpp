#include "qt/stereogram/pick_readout.h"

#include <QStringList>
#include <string>

namespace wulff {
namespace {

QString kind_word(PoleKind kind) {
  return kind == PoleKind::kPlane ? QStringLiteral("面") : QStringLiteral("方向");
}

bool barred(const PoleLabel& label, int at) {
  for (const Overbar& bar : label.bars) {
    if (at >= bar.begin && at < bar.end) return true;
  }
  return false;
}

// The indices between the brackets, each with its first byte: one digit each, or separated by
// spaces once any has two digits.
QStringList spoken_indices(const PoleLabel& label) {
  const std::string& text = label.text;
  const std::string inner = text.substr(1, text.size() - 2);
  const bool spaced = inner.find(' ') != std::string::npos;
  QStringList words;
  for (size_t i = 0; i < inner.size();) {
    size_t end = i + 1;
    if (spaced) end = std::min(inner.find(' ', i), inner.size());
    QString word = QString::fromStdString(inner.substr(i, end - i));
    if (barred(label, static_cast<int>(i) + 1)) word += QStringLiteral("バー");
    words << word;
    i = spaced ? end + 1 : end;
  }
  return words;
}

QString overlined_html(const PoleLabel& label) {
  QString html;
  const std::string& text = label.text;
  for (size_t i = 0; i < text.size(); ++i) {
    const QString c = QString(QChar::fromLatin1(text[i])).toHtmlEscaped();
    html += barred(label, static_cast<int>(i))
                ? QStringLiteral("<span style=\"text-decoration: overline\">%1</span>").arg(c)
                : c;
  }
  return html;
}

QString degrees(double angle) { return QString::number(angle, 'f', 2) + u'°'; }

QString spoken_degrees(double angle) {
  return QString::number(angle, 'f', 2) + QStringLiteral(" 度");
}

PickReadout point_readout() {
  return {QStringLiteral("点"), QStringLiteral("点"), QStringLiteral("点")};
}

PickReadout readout_of(const PicturePick& pick, LabelIndices indices) {
  return pick.pole ? pole_readout(*pick.pole, indices) : point_readout();
}

}  // namespace

PickReadout pole_readout(const Pole& pole, LabelIndices indices) {
  const PoleLabel label = pole_label(pole, indices);
  const QString kind = kind_word(pole.kind);
  return {kind + u' ' + overlined_html(label),
          kind + u' ' + QString::fromStdString(searchable_text(label)),
          kind + u' ' + spoken_indices(label).join(u' ')};
}

PickReadout pick_readout(const PicturePick& now, const std::optional<PicturePick>& before,
                         LabelIndices indices) {
  const double from_centre = angle_from_centre_degrees(now);
  PickReadout readout = readout_of(now, indices);
  readout.rich += QStringLiteral("　中心から ") + degrees(from_centre);
  readout.plain += QStringLiteral("　中心から ") + degrees(from_centre);
  readout.spoken += QStringLiteral("、中心から ") + spoken_degrees(from_centre);
  if (!before) return readout;
  const std::optional<double> between = angle_between_picks_degrees(*before, now);
  if (!between) return readout;
  const PickReadout earlier = readout_of(*before, indices);
  readout.rich += QStringLiteral("<br>前の ") + earlier.rich + QStringLiteral(" とのなす角 ") +
                  degrees(*between);
  readout.plain += QStringLiteral("、前の ") + earlier.plain + QStringLiteral(" とのなす角 ") +
                   degrees(*between);
  readout.spoken += QStringLiteral("。前の ") + earlier.spoken + QStringLiteral(" とのなす角 ") +
                    spoken_degrees(*between);
  return readout;
}

}  // namespace wulff
