#!/usr/bin/env bash
# Builds the benchmarks and runs each with repetitions, printing the medians. The start-up and
# memory benchmark runs offscreen, on a 1920x1080 X screen and on a 3840x2160 one at device pixel
# ratio 2 (QT_SCALE_FACTOR=2), each X screen an Xvfb of its own.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" libbenchmark-dev
cmake -S "$ROOT" -B "$ROOT/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWULFF_TESTS=OFF \
  -DWULFF_BENCH=ON > /dev/null
cmake --build "$ROOT/build/bench"
BENCH="$ROOT/build/bench/bench"
MEDIANS=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

for bench in wulff_net_bench calc_and_draw_bench net_page_bench stereogram_figure_bench \
  stereogram_picture_bench; do
  QT_QPA_PLATFORM=offscreen "$BENCH/$bench" "${MEDIANS[@]}"
done
QT_QPA_PLATFORM=offscreen "$BENCH/splash_startup_bench" "${MEDIANS[@]}"

# An X server of its own on a free display, for as long as one run takes.
run_on_xvfb() {
  local screen=$1
  shift
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$display_file" 2> /dev/null &
  local server=$!
  for _ in $(seq 50); do [[ -s $display_file ]] && break; sleep 0.1; done
  DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb "$@" || true
  kill "$server"
  wait "$server" 2> /dev/null || true
  rm -f "$display_file"
}

run_on_xvfb 1920x1080x24 "$BENCH/splash_startup_bench" "${MEDIANS[@]}"
run_on_xvfb 3840x2160x24 env QT_SCALE_FACTOR=2 "$BENCH/splash_startup_bench" \
  --benchmark_filter=Memory "${MEDIANS[@]}"
