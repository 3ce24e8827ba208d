#include "qt/export/page_painting.h"

#include <QPagedPaintDevice>

#include "qt/render/qt_printer_surface.h"

namespace wulff {
namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

QPointF printable_origin_on(const QPaintDevice& device, const QPageLayout& layout) {
  if (dynamic_cast<const QPagedPaintDevice*>(&device) != nullptr) return {};
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  return {margins.left() * kTwipsPerPoint, margins.top() * kTwipsPerPoint};
}

bool paint_page(QPaintDevice& device, const QPageLayout& layout, const PageDrawer& page) {
  return paint_page_at(device, printable_origin_on(device, layout), page);
}

bool paint_page_at(QPaintDevice& device, QPointF printable_origin, const PageDrawer& page) {
  QtPrinterSurface surface(device, printable_origin);
  if (!surface.ok()) return false;
  page(surface);
  return surface.ok();
}

}  // namespace wulff
