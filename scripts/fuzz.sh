#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 60), starting from the seeds in fuzz/seeds/<target>. Any finding fails the run.
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds="${1:-60}"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build/fuzz" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWULFF_FUZZ=ON -DWULFF_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" > /dev/null
cmake --build "$ROOT/build/fuzz"
for target in number_reader_fuzzer printer_settings_fuzzer calibration_file_fuzzer drawing_fuzzer; do
  corpus="$ROOT/build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  "$ROOT/build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$ROOT/build/fuzz/" "$corpus" "$ROOT/fuzz/seeds/$target"
done
