#pragma once

namespace wulff {

// Lets screen readers see the program's own widgets for what they are: a spinner as a spin
// button whose value is the setting it steps, a box that shows values as read-only text, the
// picture as an image. Installed once, before
// the first such widget is made, since Qt keeps the first interface it builds for a widget.
void install_accessible_widgets();

}  // namespace wulff
