#include "qt/pages/page_painting.h"

#include <QPagedPaintDevice>

#include "core/base/units.h"
#include "qt/render/qt_printer_surface.h"

namespace wulff {
namespace {

QPointF margins_in_twips(const QPageLayout& layout) {
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  return {margins.left() * kTwipsPerPoint, margins.top() * kTwipsPerPoint};
}

}  // namespace

QPointF printable_origin_on(const QPaintDevice& device, const QPageLayout& layout) {
  if (dynamic_cast<const QPagedPaintDevice*>(&device) != nullptr) return {};
  return margins_in_twips(layout);
}

bool paint_page(QPaintDevice& device, const QPageLayout& layout, const PageDrawer& page) {
  return paint_page_at(device, layout, printable_origin_on(device, layout), page);
}

bool paint_page_at(QPaintDevice& device, const QPageLayout& layout, QPointF printable_origin,
                   const PageDrawer& page) {
  QtPrinterSurface surface(device, printable_origin);
  if (!surface.ok()) return false;
  const QPointF offset = margins_in_twips(layout);
  surface.SetPrintableOffset(offset.x(), offset.y());
  const QSizeF printable = layout.paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
  surface.SetPrintableSize(printable.width(), printable.height());
  page(surface);
  return surface.ok();
}

}  // namespace wulff
