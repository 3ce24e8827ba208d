#include "app/stereogram_options.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/option_refusal.h"
#include "core/base/number_reader.h"
#include "core/base/number_text.h"
#include "core/base/stereo_state.h"
#include "core/crystal/cell_check.h"
#include "core/crystal/crystal_table.h"
#include "core/crystal/index_range.h"
#include "core/crystal/state_cell.h"

namespace wulff {
namespace {

constexpr char kStereogram[] = "stereogram";
constexpr char kCrystal[] = "crystal";
constexpr char kCell[] = "cell";
constexpr char kDirection[] = "direction";
constexpr char kIndex[] = "index";
constexpr char kListCrystals[] = "list-crystals";
constexpr char kStereogramFigure[] = "stereogram-figure";
constexpr char kLabelIndex[] = "label-index";
constexpr char kDirections[] = "directions";
constexpr char kZones[] = "zones";
constexpr char kZone[] = "zone";
constexpr char kNet[] = "net";
constexpr char kThreeIndex[] = "three-index";
// The others a stereogram page or figure cannot go with.
constexpr char kNetOnly[] = "net-only";
constexpr char kCalibrationPage[] = "calibration-page";
constexpr char kPage[] = "page";

// A direction index a teacher types stays within this.
constexpr int kMaxDirectionIndex = 99;

QString decimal(double value) { return QString::fromStdString(plain_decimal_text(value)); }

// A list of values separated by commas, ASCII or full-width, each read by `read`.
template <typename Value, typename Read>
std::optional<std::vector<Value>> values_of(const QString& text, Read read) {
  QString ascii = text;
  ascii.replace(QChar(0xFF0C), u',');
  std::vector<Value> values;
  for (const QString& part : ascii.split(u',')) {
    const std::optional<Value> value = read(part.trimmed().toStdString());
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

QString value_name(CellValue value) { return QString::fromUtf8(cell_value_symbol(value)); }

QString cell_problem(const Cell& cell, const CellRefusal& refusal) {
  const QString name = value_name(refusal.value);
  switch (refusal.rule) {
    case CellRule::kNotFinite:
      return QCoreApplication::translate("StereogramOptions", "%1 is not a finite number")
          .arg(name);
    case CellRule::kLengthNotPositive:
      return QCoreApplication::translate("StereogramOptions", "%1 = %2 must be greater than 0")
          .arg(name, decimal(cell_value(cell, refusal.value)));
    case CellRule::kAngleOutOfRange:
      return QCoreApplication::translate("StereogramOptions",
                                         "%1 = %2° must lie strictly between 0° and 180°")
          .arg(name, decimal(cell_value(cell, refusal.value)));
    case CellRule::kNotReal:
      break;
  }
  return QCoreApplication::translate(
             "StereogramOptions",
             "α = %1°, β = %2°, γ = %3° make no cell: 1 − cos²α − cos²β − cos²γ + "
             "2 cos α cos β cos γ must be greater than 0")
      .arg(decimal(cell.alpha), decimal(cell.beta), decimal(cell.gamma));
}

bool read_crystal(const QCommandLineParser& parser, StereoState& state, std::string& name) {
  if (parser.isSet(kCrystal) && parser.isSet(kCell)) {
    return refuse_option(
        kCell, QCoreApplication::translate("StereogramOptions", "cannot be used with --crystal"));
  }
  if (parser.isSet(kCrystal)) {
    const std::optional<TeachingCrystal> crystal =
        find_crystal(parser.value(kCrystal).toStdString());
    if (!crystal) {
      QStringList keys;
      for (const std::string_view key : crystal_keys()) keys << QString::fromUtf8(key);
      return refuse_option(kCrystal,
                           QCoreApplication::translate("StereogramOptions",
                                                       "'%1' is none of %2 (see --list-crystals)")
                               .arg(parser.value(kCrystal), keys.join(QStringLiteral(", "))));
    }
    set_cell(state, crystal->cell);
    name = crystal->name_ja;
    return true;
  }
  if (!parser.isSet(kCell)) return true;
  const std::optional<std::vector<double>> values =
      values_of<double>(parser.value(kCell), whole_text_number);
  if (!values || values->size() != 6) {
    return refuse_option(
        kCell, QCoreApplication::translate("StereogramOptions",
                                           "'%1' is not six numbers a,b,c,alpha,beta,gamma")
                   .arg(parser.value(kCell)));
  }
  const Cell cell{(*values)[0], (*values)[1], (*values)[2],
                  (*values)[3], (*values)[4], (*values)[5]};
  if (const std::optional<CellRefusal> refusal = check_cell(cell)) {
    return refuse_option(kCell, cell_problem(cell, *refusal));
  }
  set_cell(state, cell);
  return true;
}

// Three whole indices within ±kMaxDirectionIndex, or nothing.
std::optional<std::array<int, 3>> three_indices(const QString& text) {
  const std::optional<std::vector<int>> indices = values_of<int>(text, whole_number_value);
  const auto in_range = [](int index) {
    return index >= -kMaxDirectionIndex && index <= kMaxDirectionIndex;
  };
  if (!indices || indices->size() != 3 ||
      !std::all_of(indices->begin(), indices->end(), in_range)) {
    return std::nullopt;
  }
  return std::array<int, 3>{(*indices)[0], (*indices)[1], (*indices)[2]};
}

bool all_zero(const std::array<int, 3>& indices) {
  return indices[0] == 0 && indices[1] == 0 && indices[2] == 0;
}

bool read_direction(const QCommandLineParser& parser, StereoState& state) {
  if (!parser.isSet(kDirection)) return true;
  const std::optional<std::array<int, 3>> indices = three_indices(parser.value(kDirection));
  if (!indices) {
    return refuse_option(
        kDirection, QCoreApplication::translate(
                        "StereogramOptions", "'%1' is not three whole numbers h,k,l from %2 to %3")
                        .arg(parser.value(kDirection))
                        .arg(-kMaxDirectionIndex)
                        .arg(kMaxDirectionIndex));
  }
  if (all_zero(*indices)) {
    return refuse_option(kDirection,
                         QCoreApplication::translate("StereogramOptions", "0,0,0 is no direction"));
  }
  state.ht = (*indices)[0];
  state.kt = (*indices)[1];
  state.lt = (*indices)[2];
  return true;
}

// Every --zone, in the order given.
bool read_zone_axes(const QCommandLineParser& parser, std::vector<Pole>& axes) {
  for (const QString& value : parser.values(kZone)) {
    const std::optional<std::array<int, 3>> indices = three_indices(value);
    if (!indices) {
      return refuse_option(
          kZone, QCoreApplication::translate("StereogramOptions",
                                             "'%1' is not three whole numbers u,v,w from %2 to %3")
                     .arg(value)
                     .arg(-kMaxDirectionIndex)
                     .arg(kMaxDirectionIndex));
    }
    if (all_zero(*indices)) {
      return refuse_option(
          kZone, QCoreApplication::translate("StereogramOptions", "0,0,0 is no zone axis"));
    }
    axes.push_back({PoleKind::kDirection, (*indices)[0], (*indices)[1], (*indices)[2]});
  }
  return true;
}

bool read_index_range(const QCommandLineParser& parser, StereoState& state) {
  if (!parser.isSet(kIndex)) return true;
  const int largest = largest_index_range();
  const std::optional<int> range = whole_number_value(parser.value(kIndex).toStdString());
  if (!range || *range < 1 || *range > largest) {
    return refuse_option(
        kIndex,
        QCoreApplication::translate("StereogramOptions",
                                    "'%1' is not a whole number from 1 to %2: a larger range could "
                                    "hold more than the %3 poles the tables take")
            .arg(parser.value(kIndex))
            .arg(largest)
            .arg(kTableLimit));
  }
  state.skr = *range;
  return true;
}

bool read_label_index(const QCommandLineParser& parser, int index_range, int& label_index) {
  if (!parser.isSet(kLabelIndex)) return true;
  const std::optional<int> index = whole_number_value(parser.value(kLabelIndex).toStdString());
  if (!index || *index < 0 || *index > index_range) {
    return refuse_option(
        kLabelIndex,
        QCoreApplication::translate("StereogramOptions",
                                    "'%1' is not a whole number from 0 to %2, the index range")
            .arg(parser.value(kLabelIndex))
            .arg(index_range));
  }
  label_index = *index;
  return true;
}

// Which of the stereogram page and figure is asked for; the options that go with neither or
// only with the other are refused.
bool read_stereogram_kind(const QCommandLineParser& parser, StereogramRequest& request) {
  request.page = parser.isSet(kStereogram);
  const bool figure = parser.isSet(kStereogramFigure);
  if (request.page && figure) {
    return refuse_option(
        kStereogramFigure,
        QCoreApplication::translate("StereogramOptions", "cannot be used with --stereogram"));
  }
  if (request.page) {
    for (const char* other : {kNetOnly, kCalibrationPage}) {
      if (parser.isSet(other))
        return refuse_option(other, QCoreApplication::translate(
                                        "StereogramOptions", "cannot be used with --stereogram"));
    }
  }
  if (figure) {
    for (const char* other : {kNetOnly, kCalibrationPage, kPage}) {
      if (parser.isSet(other))
        return refuse_option(
            other, QCoreApplication::translate("StereogramOptions",
                                               "cannot be used with --stereogram-figure"));
    }
    request.figure = StereogramFigureOptions{};
  } else {
    for (const char* option : {kLabelIndex, kDirections, kZones, kZone, kNet, kThreeIndex}) {
      if (parser.isSet(option))
        return refuse_option(
            option, QCoreApplication::translate("StereogramOptions", "needs --stereogram-figure"));
    }
  }
  if (!request.page && !figure) {
    for (const char* option : {kCrystal, kCell, kDirection, kIndex}) {
      if (parser.isSet(option))
        return refuse_option(
            option, QCoreApplication::translate("StereogramOptions",
                                                "needs --stereogram or --stereogram-figure"));
    }
  }
  return true;
}

}  // namespace

QList<QCommandLineOption> stereogram_options() {
  return {
      {kStereogram, QCoreApplication::translate(
                        "StereogramOptions",
                        "Write the stereogram page the window prints in place of the net page: the "
                        "poles of the crystal projected along the direction.")},
      {kCrystal,
       QCoreApplication::translate(
           "StereogramOptions",
           "The crystal of the stereogram, by its name in --list-crystals (default a "
           "cubic cell of edge 1)."),
       QStringLiteral("NAME")},
      {kCell,
       QCoreApplication::translate(
           "StereogramOptions",
           "The crystal's cell as six numbers a,b,c,alpha,beta,gamma: the edges "
           "in any one unit and the angles in degrees."),
       QStringLiteral("CELL")},
      {kDirection,
       QCoreApplication::translate(
           "StereogramOptions",
           "The projection direction: the pole of the plane (h k l) lies at the centre "
           "(default 1,0,0)."),
       QStringLiteral("h,k,l")},
      {kIndex,
       QCoreApplication::translate("StereogramOptions",
                                   "The index range of the poles (default 3)."),
       QStringLiteral("N")},
      {kStereogramFigure,
       QCoreApplication::translate(
           "StereogramOptions",
           "Write the stereogram alone, in true centimetres, in a box of its size: labelled "
           "poles and a legend naming the crystal, the centre pole and the diameter.")},
      {kLabelIndex,
       QCoreApplication::translate(
           "StereogramOptions",
           "With --stereogram-figure, label the poles whose indices all lie within -M..M "
           "(default 1; 0 labels none)."),
       QStringLiteral("M")},
      {kDirections,
       QCoreApplication::translate(
           "StereogramOptions", "With --stereogram-figure, add the direction poles as squares.")},
      {kZones, QCoreApplication::translate(
                   "StereogramOptions",
                   "With --stereogram-figure, add the zone circles of the low-index directions.")},
      {kZone,
       QCoreApplication::translate(
           "StereogramOptions",
           "With --stereogram-figure, add the zone circle of the direction [u v w], on which lie "
           "the poles of the planes (h k l) with hu + kv + lw = 0; repeat it for more zones."),
       QStringLiteral("u,v,w")},
      {kNet, QCoreApplication::translate("StereogramOptions",
                                         "With --stereogram-figure, draw the Wulff net under it.")},
      {kThreeIndex,
       QCoreApplication::translate(
           "StereogramOptions",
           "With --stereogram-figure, label a hexagonal crystal with three indices, not four.")},
      {kListCrystals,
       QCoreApplication::translate(
           "StereogramOptions", "List the crystals --crystal knows, with their cells, and exit.")},
  };
}

QList<const char*> stereogram_export_option_names() {
  return {kStereogram, kCrystal,    kCell,  kDirection, kIndex, kStereogramFigure,
          kLabelIndex, kDirections, kZones, kZone,      kNet,   kThreeIndex};
}

bool crystal_list_requested(const QCommandLineParser& parser) {
  return parser.isSet(kListCrystals);
}

void print_crystal_list() {
  for (const TeachingCrystal& crystal : crystal_table()) {
    const Cell& cell = crystal.cell;
    std::printf("%-12s %s (%s)  a=%s b=%s c=%s Å  α=%s β=%s γ=%s°\n",
                std::string(crystal.key).c_str(), std::string(crystal.name_en).c_str(),
                std::string(crystal.name_ja).c_str(), plain_decimal_text(cell.a).c_str(),
                plain_decimal_text(cell.b).c_str(), plain_decimal_text(cell.c).c_str(),
                plain_decimal_text(cell.alpha).c_str(), plain_decimal_text(cell.beta).c_str(),
                plain_decimal_text(cell.gamma).c_str());
  }
}

bool read_stereogram_options(const QCommandLineParser& parser, StereoState& state,
                             StereogramRequest& request) {
  std::string crystal_name;
  if (!read_stereogram_kind(parser, request) || !read_crystal(parser, state, crystal_name) ||
      !read_direction(parser, state) || !read_index_range(parser, state)) {
    return false;
  }
  if (!request.figure) return true;
  StereogramFigureOptions& figure = *request.figure;
  figure.directions = parser.isSet(kDirections);
  figure.zones = parser.isSet(kZones);
  figure.net = parser.isSet(kNet);
  figure.four_index = !parser.isSet(kThreeIndex);
  figure.crystal_name = crystal_name;
  return read_zone_axes(parser, figure.zone_axes) &&
         read_label_index(parser, state.skr, figure.label_index);
}

}  // namespace wulff
