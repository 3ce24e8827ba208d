#!/usr/bin/env bash
# Random user input against the sanitizer build of the whole program under Xvfb and icewm for
# the given number of seconds (default 180); see monkey.py. Extra arguments go to monkey.py
# (--seed N repeats a run's random half).
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds="${1:-180}"
shift || true

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$ROOT/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build "$ROOT/build/sanitize" --target wulffnet
/usr/bin/python3 "$ROOT/scripts/monkey.py" "$ROOT/build/sanitize/wulffnet" "$seconds" "$@"
