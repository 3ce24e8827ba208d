#!/usr/bin/env bash
# The Wulff net by GMT: a stereographic projection in equatorial aspect of one hemisphere,
# 20 cm across, with gridlines every 2 degrees (thin, green) and every 10 degrees (thick, black).
# Writes net.pdf in the current folder or, given a resolution in dpi, net.png (cropped to the net,
# as GMT crops its figures).
set -euo pipefail
if [ $# -gt 0 ]; then figure=(png "E$1"); else figure=(pdf); fi
gmt begin net "${figure[@]}"
gmt basemap -R-90/90/-90/90 -JS0/0/20c -Bxg2 -Byg2 --MAP_GRID_PEN_PRIMARY=0.25p,green \
  --MAP_FRAME_TYPE=plain
gmt basemap -Bxg10 -Byg10 --MAP_GRID_PEN_PRIMARY=0.75p,black
gmt end
