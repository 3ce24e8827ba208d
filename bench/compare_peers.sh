#!/usr/bin/env bash
# Times whole processes that each write one 20 cm Wulff net (2 degree thin lines, 10 degree thick
# lines): wulffnet --export, GMT and matplotlib, in turn within each round so that the machine's
# drift falls on all alike. Prints the medians and the ratios against each peer:
# - as PDF, ten rounds: each peer at least 10 times slower, with the export's peak memory at most
#   50 MB;
# - as PNG at 300 and 600 dpi, five rounds each: the figure of the net alone (--net-only, as GMT
#   and matplotlib draw it) in at most 0.5 times GMT's time and 0.3 times matplotlib's. The A4
#   page's PNG is timed beside it and shown for comparison.
set -euo pipefail
PEERS_DIR="$(cd "$(dirname "$0")" && pwd)/peers"
# Debian's own Python, which has the Debian matplotlib, whatever python3 is first on PATH.
PYTHON=/usr/bin/python3
PEER_PACKAGES=(gmt python3-matplotlib)
source "$(dirname "$0")/process_rounds.sh"
source "$(dirname "$0")/export_bench_setup.sh"

wulffnet=("$WULFFNET" --export net.pdf --diameter 20)
gmt=("$PEERS_DIR/wulff_net_gmt.sh")
matplotlib=("$PYTHON" "$PEERS_DIR/wulff_net_matplotlib.py")
rounds pdf 10 net.pdf wulffnet gmt matplotlib
peak_kb="$(sort -n -k 2 "$work/pdf-wulffnet.times" | tail -1 | cut -d' ' -f2)"
awk -v e="$(seconds pdf wulffnet)" -v em="$(megabytes pdf wulffnet)" -v pk="$peak_kb" \
  -v g="$(seconds pdf gmt)" -v m="$(seconds pdf matplotlib)" 'BEGIN {
  # /usr/bin/time gives hundredths of a second; a median of 0 means below that.
  ef = (e < 0.01) ? 0.01 : e
  printf "PDF, median of 10 runs, whole processes writing a 20 cm net\n"
  printf "  wulffnet --export  %6.2f s   peak RSS median %.1f MB, largest %.1f MB\n", e, em, pk / 1024
  printf "  GMT                %6.2f s\n", g
  printf "  matplotlib         %6.2f s\n", m
  printf "Ratios (peer / wulffnet, target >= 10): GMT %.1fx, matplotlib %.1fx\n", g / ef, m / ef
  printf "Export peak memory (target <= 50 MB): %s\n", (pk <= 50 * 1024) ? "met" : "NOT met"
  printf "Speed target: %s\n", (g / ef >= 10 && m / ef >= 10) ? "met" : "NOT met"
}'

for dpi in 300 600; do
  wulffnet=("$WULFFNET" --export net.png --net-only --diameter 20 --dpi "$dpi")
  a4_page=("$WULFFNET" --export net.png --diameter 20 --dpi "$dpi")
  gmt=("$PEERS_DIR/wulff_net_gmt.sh" "$dpi")
  matplotlib=("$PYTHON" "$PEERS_DIR/wulff_net_matplotlib.py" "$dpi")
  rounds "png$dpi" 5 net.png wulffnet a4_page gmt matplotlib
  awk -v d="$dpi" -v e="$(seconds "png$dpi" wulffnet)" -v em="$(megabytes "png$dpi" wulffnet)" \
    -v p="$(seconds "png$dpi" a4_page)" -v pm="$(megabytes "png$dpi" a4_page)" \
    -v g="$(seconds "png$dpi" gmt)" -v m="$(seconds "png$dpi" matplotlib)" 'BEGIN {
    printf "PNG at %d dpi, median of 5 runs, whole processes\n", d
    printf "  wulffnet --net-only  %6.2f s   peak RSS %.1f MB\n", e, em
    printf "  wulffnet, A4 page    %6.2f s   peak RSS %.1f MB\n", p, pm
    printf "  GMT                  %6.2f s\n", g
    printf "  matplotlib           %6.2f s\n", m
    printf "Ratios (wulffnet --net-only / peer): GMT %.2fx (target <= 0.5), ", e / g
    printf "matplotlib %.2fx (target <= 0.3)\n", e / m
    printf "  the A4 page / peer: GMT %.2fx, matplotlib %.2fx\n", p / g, p / m
    printf "Speed target at %d dpi: %s\n", d, (e <= 0.5 * g && e <= 0.3 * m) ? "met" : "NOT met"
  }'
done
