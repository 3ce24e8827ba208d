#!/bin/sh
# Rebuilds data/モフル.ico (needs ImageMagick's convert and rsvg-convert). Its first image is the
# 64-pixel picture the window shows, kept pixel for pixel; the 256-pixel image after it, which
# the printed and exported pages take, is rendered from the vector cat of the program's icon.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert 'data/モフル.ico[0]' "$work/64.png"
rsvg-convert -w 256 -h 256 -o "$work/256.png" data/icons/wulffnet.svg
convert "$work/64.png" "$work/256.png" "$work/picture.ico"
mv "$work/picture.ico" data/モフル.ico
