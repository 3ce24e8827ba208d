#!/usr/bin/env bash
# Peak memory and wall time of whole PNG exports of the A4 net page at 300, 600 and 1200 dpi,
# median of five runs each. Targets: at most 60 MB at 600 dpi and 70 MB at 1200 dpi.
# With another wulffnet as the argument (say, a build of an older commit), it runs beside ours in
# the same loop and the ratios are printed; an older build may refuse 1200 dpi, shown as "-".
set -euo pipefail
RUNS=5
OTHER="${1:-}"
PEER_PACKAGES=()
# WULFFNET names a build to measure instead of a release build made here.
source "$(dirname "$0")/export_bench_setup.sh"

# run_once NAME BINARY DPI: one export, its "seconds kilobytes" appended to $work/NAME-DPI.times;
# nothing when the program refuses the resolution.
run_once() {
  rm -f net.png
  /usr/bin/time -f "%e %M" -o "$work/run.time" "$2" --export net.png --dpi "$3" \
    > /dev/null 2> "$work/$1.err" || return 0
  [ -s net.png ] || { echo "$1 wrote no net.png at $3 dpi"; exit 1; }
  cat "$work/run.time" >> "$work/$1-$3.times"
}

# runs_of NAME DPI: the file of NAME's runs at DPI.
runs_of() { echo "$work/$1-$2.times"; }

for dpi in 300 600 1200; do
  : > "$work/ours-$dpi.times"
  : > "$work/other-$dpi.times"
  # Warm-up runs fill the caches of fonts and libraries.
  run_once warmup "$WULFFNET" "$dpi"
  if [ -n "$OTHER" ]; then run_once warmup "$OTHER" "$dpi"; fi
  for _ in $(seq "$RUNS"); do
    run_once ours "$WULFFNET" "$dpi"
    if [ -n "$OTHER" ]; then run_once other "$OTHER" "$dpi"; fi
  done
  if [ ! -s "$work/ours-$dpi.times" ]; then
    echo "the export failed at $dpi dpi:"
    cat "$work/ours.err"
    exit 1
  fi
done

printf '%-6s %10s %10s' dpi "seconds" "peak MB"
if [ -n "$OTHER" ]; then printf ' %12s %12s %8s %8s' "other s" "other MB" "time x" "memory x"; fi
printf '\n'
for dpi in 300 600 1200; do
  s="$(median "$(runs_of ours "$dpi")" 1)"
  kb="$(median "$(runs_of ours "$dpi")" 2)"
  awk -v d="$dpi" -v s="$s" -v kb="$kb" 'BEGIN { printf "%-6s %10.2f %10.1f", d, s, kb / 1024 }'
  if [ -n "$OTHER" ]; then
    os="$(median "$(runs_of other "$dpi")" 1)"
    okb="$(median "$(runs_of other "$dpi")" 2)"
    awk -v s="$s" -v kb="$kb" -v os="$os" -v okb="$okb" 'BEGIN {
      if (os == "-") { printf " %12s %12s %8s %8s", "-", "-", "-", "-"; exit }
      printf " %12.2f %12.1f %8.2f %8.2f", os, okb / 1024, s / os, kb / okb }'
  fi
  printf '\n'
done
awk -v m600="$(median "$(runs_of ours 600)" 2)" -v m1200="$(median "$(runs_of ours 1200)" 2)" 'BEGIN {
  printf "600 dpi: %.1f MB (target 60), 1200 dpi: %.1f MB (target 70): %s\n", m600 / 1024,
    m1200 / 1024, (m600 <= 60 * 1024 && m1200 <= 70 * 1024) ? "met" : "NOT met" }'
