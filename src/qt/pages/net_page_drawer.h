#pragma once

#include <QImage>

#include "qt/pages/page_fit.h"
#include "qt/pages/page_painting.h"

namespace wulff {

struct StereoState;

// The net page as print, preview and export draw it, with the printer settings the state holds
// when the page is drawn: the start-up picture (none when it is null), the heading and the net.
// The state must outlive the drawer.
PageDrawer net_page_drawer(StereoState& state, QImage start_up_picture);

// What that page puts beside its net: the start-up picture and the heading.
SurroundingsDrawer net_page_surroundings(QImage start_up_picture);

}  // namespace wulff
