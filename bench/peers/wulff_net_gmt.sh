#!/usr/bin/env bash
# The Wulff net by GMT: a stereographic projection in equatorial aspect of one hemisphere,
# 20 cm across, with gridlines every 2 degrees (thin, green) and every 10 degrees (thick, black).
# Writes net.pdf in the current folder.
set -euo pipefail
gmt begin net pdf
gmt basemap -R-90/90/-90/90 -JS0/0/20c -Bxg2 -Byg2 --MAP_GRID_PEN_PRIMARY=0.25p,green \
  --MAP_FRAME_TYPE=plain
gmt basemap -Bxg10 -Byg10 --MAP_GRID_PEN_PRIMARY=0.75p,black
gmt end
