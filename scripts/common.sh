# Shared by start.sh and test.sh: the packages the program needs to build and run.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-noto-cjk librsvg2-bin)
TEST_PACKAGES=(libgtest-dev libgmock-dev
  dpkg-dev lintian desktop-file-utils appstream file man-db
  cups printer-driver-cups-pdf poppler-utils)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
