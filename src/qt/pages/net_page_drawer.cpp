#include "qt/pages/net_page_drawer.h"

#include <optional>
#include <utility>

#include "core/printing/net_page.h"
#include "qt/render/qt_picture.h"

namespace wulff {
namespace {

std::optional<QtPicture> start_up_of(const QImage& picture) {
  return picture.isNull() ? std::nullopt : std::optional<QtPicture>(picture);
}

}  // namespace

PageDrawer net_page_drawer(StereoState& state, QImage start_up_picture) {
  return [&state, picture = std::move(start_up_picture)](DrawingSurface& page) {
    const std::optional<QtPicture> start_up = start_up_of(picture);
    draw_net_page(state, page, start_up ? &*start_up : nullptr);
  };
}

SurroundingsDrawer net_page_surroundings(QImage start_up_picture) {
  return [picture = std::move(start_up_picture)](DrawingSurface& page) {
    const std::optional<QtPicture> start_up = start_up_of(picture);
    draw_net_page_surroundings(page, start_up ? &*start_up : nullptr);
  };
}

}  // namespace wulff
