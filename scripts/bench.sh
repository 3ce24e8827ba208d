#!/usr/bin/env bash
# Builds the benchmarks and runs each with ten repetitions, printing the aggregates.
set -euo pipefail
source "$(dirname "$0")/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" libbenchmark-dev
cmake -S "$ROOT" -B "$ROOT/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWULFF_TESTS=OFF \
  -DWULFF_BENCH=ON > /dev/null
cmake --build "$ROOT/build/bench"
export QT_QPA_PLATFORM=offscreen
for bench in "$ROOT"/build/bench/bench/*_bench; do
  "$bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
done
