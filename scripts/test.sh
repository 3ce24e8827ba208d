#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$ROOT/build/test"
ctest --test-dir "$ROOT/build/test" --output-on-failure -j "$(nproc)"
