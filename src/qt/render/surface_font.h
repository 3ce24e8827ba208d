#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <string>

namespace wulff {

// A surface's font and its metrics on the paint device that measures its text, looked up
// together once for each change of font rather than for every text.
class SurfaceFont {
 public:
  SurfaceFont(const std::string& name, double points, const QPaintDevice* device);

  void set(const std::string& name, double points);
  const QFont& font() const { return font_; }
  const QFontMetricsF& metrics() const { return metrics_; }

 private:
  const QPaintDevice* device_;
  QFont font_;
  QFontMetricsF metrics_;
};

}  // namespace wulff
