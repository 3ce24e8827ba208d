# Shared by start.sh and test.sh: the packages the program needs to build and run.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-noto-cjk qt6-translations-l10n)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
