#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests (a warning fails the build) and
# runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null
cmake --build "$ROOT/build/test"
ctest --test-dir "$ROOT/build/test" --output-on-failure -j "$(nproc)"
