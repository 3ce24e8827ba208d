#pragma once

#include <QSettings>

namespace wulff {

// What the program keeps per user, in the user's configuration folder
// (~/.config/wulffnet/wulffnet.conf), not beside prset.dat: the printers and the pages printed on
// them are the user's, whichever folder the program runs in.
QSettings user_settings();

}  // namespace wulff
