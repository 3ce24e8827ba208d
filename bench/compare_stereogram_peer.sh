#!/usr/bin/env bash
# Times whole processes that each write the stereogram figure of a cubic crystal of edge 1 seen
# along [001] (index range 6, labels up to index 2, zone circles, the Wulff net under it, 20 cm
# across): wulffnet --export --stereogram-figure and matplotlib, in turn within each round after
# a warm-up round. As PDF, ten rounds, and as PNG at 600 dpi, seven rounds; prints the medians
# and whether ours takes at most 0.3 times matplotlib's time.
set -euo pipefail
PEERS_DIR="$(cd "$(dirname "$0")" && pwd)/peers"
# Debian's own Python, which has the Debian matplotlib, whatever python3 is first on PATH.
PYTHON=/usr/bin/python3
PEER_PACKAGES=(python3-matplotlib)
source "$(dirname "$0")/process_rounds.sh"
source "$(dirname "$0")/export_bench_setup.sh"

FIGURE=(--stereogram-figure --cell 1,1,1,90,90,90 --direction 0,0,1 --index 6 --label-index 2
  --zones --net --diameter 20)

# The peer must draw the plane poles ours draws. Ours draws each dot as rings, one of every size
# a dot, so the commonest circle radius in its SVG counts the dots.
"$WULFFNET" --export figure.svg "${FIGURE[@]}"
ours_dots="$(grep -o '<circle [^>]*' figure.svg | sed 's/.* r="\([^"]*\)".*/\1/' | sort |
  uniq -c | sort -rn | awk 'NR == 1 { print $1 }')"
peer_dots="$(PYTHONPATH="$PEERS_DIR" "$PYTHON" -c \
  'from stereogram_matplotlib import plane_poles; print(len(plane_poles()))')"
[ "$ours_dots" = "$peer_dots" ] ||
  { echo "wulffnet draws $ours_dots plane poles, matplotlib $peer_dots"; exit 1; }
echo "Both draw $ours_dots plane poles."

# report CASE TITLE: the medians of CASE and the ratio against the target.
report() {
  awk -v title="$2" -v e="$(seconds "$1" wulffnet)" -v ec="$(cpu_seconds "$1" wulffnet)" \
    -v em="$(megabytes "$1" wulffnet)" -v m="$(seconds "$1" matplotlib)" \
    -v mc="$(cpu_seconds "$1" matplotlib)" -v mm="$(megabytes "$1" matplotlib)" 'BEGIN {
    printf "%s, whole processes; wall and processor (user + system) time, peak RSS\n", title
    printf "  wulffnet    %6.2f s   %6.2f s   %6.1f MB\n", e, ec, em
    printf "  matplotlib  %6.2f s   %6.2f s   %6.1f MB\n", m, mc, mm
    printf "Ratio wulffnet / matplotlib: %.2f wall, %.2f processor (target <= 0.3): %s\n",
      e / m, ec / mc, (e <= 0.3 * m) ? "met" : "NOT met"
  }'
}

wulffnet=("$WULFFNET" --export stereogram.pdf "${FIGURE[@]}")
matplotlib=("$PYTHON" "$PEERS_DIR/stereogram_matplotlib.py")
rounds pdf 10 stereogram.pdf wulffnet matplotlib
report pdf "PDF, median of 10 rounds"

wulffnet=("$WULFFNET" --export stereogram.png "${FIGURE[@]}" --dpi 600)
matplotlib=("$PYTHON" "$PEERS_DIR/stereogram_matplotlib.py" 600)
rounds png600 7 stereogram.png wulffnet matplotlib
report png600 "PNG at 600 dpi, median of 7 rounds"
