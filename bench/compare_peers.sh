#!/usr/bin/env bash
# Times whole processes that each write one 20 cm Wulff net (2 degree thin lines, 10 degree thick
# lines) as a PDF: wulffnet --export, GMT and matplotlib. Ten runs each, in one run of this
# script; prints the median wall time of each, the peak memory of the export, and how many
# times faster the export is than each peer (target: 10 or more, with at most 50 MB).
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

RUNS=10
PEERS_DIR="$ROOT/bench/peers"
# Debian's own Python, which has the Debian matplotlib, whatever python3 is first on PATH.
PYTHON=/usr/bin/python3

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" gmt python3-matplotlib time
cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWULFF_TESTS=OFF \
  > /dev/null
cmake --build "$ROOT/build/release" --target wulffnet > /dev/null
WULFFNET="$ROOT/build/release/wulffnet"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# No display and no settings file: the export needs neither.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# run_timed NAME COMMAND...: runs the command RUNS times after one warm-up run (caches of fonts
# and libraries), checks that it wrote net.pdf, and leaves one "seconds kilobytes" line per run
# in $work/NAME.times.
run_timed() {
  local name="$1"
  shift
  "$@" > /dev/null 2>&1
  : > "$work/$name.times"
  for _ in $(seq "$RUNS"); do
    rm -f net.pdf
    /usr/bin/time -f "%e %M" -a -o "$work/$name.times" "$@" > /dev/null 2> "$work/$name.err" ||
      { echo "$name failed:"; cat "$work/$name.err"; exit 1; }
    [ -s net.pdf ] || { echo "$name wrote no net.pdf"; exit 1; }
  done
}

# median NAME COLUMN: the median of a column of $work/NAME.times (1 seconds, 2 kilobytes).
median() {
  sort -n -k "$2" "$work/$1.times" | awk -v c="$2" '{ v[NR] = $c }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run_timed wulffnet "$WULFFNET" --export net.pdf --diameter 20
run_timed gmt "$PEERS_DIR/wulff_net_gmt.sh"
run_timed matplotlib "$PYTHON" "$PEERS_DIR/wulff_net_matplotlib.py"

export_s="$(median wulffnet 1)"
export_kb="$(median wulffnet 2)"
peak_kb="$(sort -n -k 2 "$work/wulffnet.times" | tail -1 | cut -d' ' -f2)"
gmt_s="$(median gmt 1)"
mpl_s="$(median matplotlib 1)"

awk -v e="$export_s" -v ek="$export_kb" -v pk="$peak_kb" -v g="$gmt_s" -v m="$mpl_s" \
  -v runs="$RUNS" 'BEGIN {
  # /usr/bin/time gives hundredths of a second; a median of 0 means below that.
  floor = 0.01
  ef = (e < floor) ? floor : e
  printf "Median of %d runs, whole processes writing a 20 cm net as PDF\n", runs
  printf "  wulffnet --export  %6.2f s   peak RSS median %.1f MB, largest %.1f MB\n", e, ek / 1024, pk / 1024
  printf "  GMT                %6.2f s\n", g
  printf "  matplotlib         %6.2f s\n", m
  printf "Ratios (peer / wulffnet, target >= 10): GMT %.1fx, matplotlib %.1fx\n", g / ef, m / ef
  printf "Export peak memory (target <= 50 MB): %s\n", (pk <= 50 * 1024) ? "met" : "NOT met"
  printf "Speed target: %s\n", (g / ef >= 10 && m / ef >= 10) ? "met" : "NOT met"
}'
