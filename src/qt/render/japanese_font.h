#pragma once

namespace wulff {

// True when some installed font covers Japanese. Without one, every caption of the window and
// every printed heading is drawn as empty boxes, and so is any message that says so. Needs a
// QGuiApplication.
bool japanese_font_installed();

// Tells in one line on standard error that no font covers Japanese and which package brings one:
// a terminal can show it where the window cannot. The line goes through the installed
// translations, as the command line's other lines do.
void print_no_japanese_font_line();

}  // namespace wulff
