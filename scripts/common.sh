# Shared by start.sh and test.sh: the packages the program needs to build and run.
# qt6-tools-dev and qt6-l10n-tools: Qt's LinguistTools for CMake and lrelease, which compile the
# command line's Japanese texts into the program.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-noto-cjk
  fonts-ipafont-gothic
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools librsvg2-bin libcups2-dev libpng-dev)
# The whole program driven as a user does: an X server, a window manager, input by xdotool and a
# ping through python3-xlib (the monkey and the window tests); a session bus with the
# accessibility bus and pyatspi (the screen reader's view).
DESKTOP_PACKAGES=(xvfb icewm xdotool python3 python3-xlib
  dbus-daemon at-spi2-core python3-pyatspi)
# fonts-dejavu-core: the fonts of the tests' fontconfig set-up in which none covers Japanese;
# fonts-ipafont-gothic: those of the set-up whose only Japanese font is one the package accepts in
# place of Noto CJK.
TEST_PACKAGES=(libgtest-dev libgmock-dev fonts-dejavu-core fonts-ipafont-gothic
  dpkg-dev lintian desktop-file-utils appstream file man-db
  cups cups-daemon cups-client printer-driver-cups-pdf poppler-utils ghostscript
  "${DESKTOP_PACKAGES[@]}")
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
