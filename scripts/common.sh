# Shared by start.sh and test.sh: the packages the program needs to build and run.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-noto-cjk)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
