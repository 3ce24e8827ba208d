#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWULFF_TESTS=OFF \
  > /dev/null
cmake --build "$ROOT/build/release" --target wulffnet
exec "$ROOT/build/release/wulffnet"
