#include "qt/pages/stereogram_figure_drawer.h"

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/base/stereo_state.h"
#include "core/base/units.h"
#include "qt/render/image_resolution.h"
#include "qt/render/qt_pen.h"
#include "qt/render/surface_font.h"

namespace wulff {
namespace {

// Fine enough that hinting moves the text's measure by no more than the margin takes up.
constexpr int kMeasuringDpi = 1200;
constexpr double kTwipsPerMeasuringPixel = kTwipsPerInch / kMeasuringDpi;
// The overbar's gap above the digits, in digit heights.
constexpr double kBarGap = 0.15;
// What each bar leaves free at either end, in digit widths.
constexpr double kBarInset = 0.1;

double width_of(const SurfaceFont& font, const std::string& text) {
  return font.metrics().horizontalAdvance(qt_text(text)) * kTwipsPerMeasuringPixel;
}

// The bars' begin and end count the text's bytes: a label's ASCII, a legend line's UTF-8.
MeasuredLabel measured(const SurfaceFont& font, const std::string& text,
                       const std::vector<Overbar>& bars) {
  MeasuredLabel measure{
      .extent = {.width = width_of(font, text),
                 .height = font.metrics().lineSpacing() * kTwipsPerMeasuringPixel},
      .bars = {},
      .bar_y = 0};
  // The text's top is its ascent above the baseline, as the printer surface draws it.
  const double digit_top = font.metrics().tightBoundingRect(QStringLiteral("0")).top();
  measure.bar_y = (font.metrics().ascent() + digit_top * (1 + kBarGap)) * kTwipsPerMeasuringPixel;
  // Each bar stops short of its digits' edges, so that two barred indices side by side, as in
  // [21̄1̄0], keep two bars, as printed tables show them.
  const double inset = kBarInset * width_of(font, "0");
  for (const Overbar& bar : bars) {
    const auto begin = static_cast<size_t>(bar.begin);
    const auto end = static_cast<size_t>(bar.end);
    measure.bars.emplace_back(width_of(font, text.substr(0, begin)) + inset,
                              width_of(font, text.substr(0, end)) - inset);
  }
  return measure;
}

}  // namespace

StereogramFigure stereogram_figure(const StereoState& calculated,
                                   const StereogramFigureOptions& options,
                                   const FigureScale& scale) {
  QImage device = measuring_image(kMeasuringDpi, kMeasuringDpi);
  SurfaceFont font(default_font_family(), scale.label_points, &device);
  StereogramFigure figure{.options = options,
                          .scale = scale,
                          .poles = labelled_poles(calculated, options, scale),
                          .measured = {},
                          .placement = {},
                          .legend = {},
                          .measured_legend = {},
                          .box = {}};
  for (const FigurePole& pole : figure.poles) {
    figure.measured.push_back(measured(font, pole.label.text, pole.label.bars));
  }
  figure.placement = place_figure_labels(calculated, options, scale, figure.poles, figure.measured);
  figure.legend = stereogram_figure_legend(calculated, options, figure.placement.left_out);

  font.set(default_font_family(), kLegendFontPoints);
  TextExtent legend;
  for (const LegendLine& line : figure.legend) {
    figure.measured_legend.push_back(measured(font, line.text, line.bars));
    legend.width = std::max(legend.width, figure.measured_legend.back().extent.width);
    legend.height += figure.measured_legend.back().extent.height;
  }
  figure.box = net_only_layout(calculated.MapD, legend);
  return figure;
}

StereogramFigureSheet stereogram_figure_sheet(const StereoState& calculated,
                                              const StereogramFigureOptions& options) {
  auto figure = std::make_shared<const StereogramFigure>(
      stereogram_figure(calculated, options, paper_figure_scale(calculated.MapD)));
  // The figure's own: drawing it puts its print centre and page geometry in place.
  auto state = std::make_shared<StereoState>(calculated);
  const NetOnlyLayout& box = figure->box;
  // The figure is drawn stretched about the sheet's corner, and the sheet with it, in whole points
  // as the box is: the printer's own scale brings both back to the box's size.
  const PageScale stretch = stereogram_figure_geometry(calculated).stretch;
  const QSizeF sheet_points(std::ceil(box.width * stretch.x / kTwipsPerPoint),
                            std::ceil(box.height * stretch.y / kTwipsPerPoint));
  // An exact size: a near one would be taken for a standard paper.
  const QPageSize sheet(sheet_points, QPageSize::Point, QString(), QPageSize::ExactMatch);
  return {.layout = QPageLayout(sheet, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point),
          .page = [state, figure](DrawingSurface& page) {
            draw_stereogram_figure(*state, page, *figure);
          }};
}

}  // namespace wulff
