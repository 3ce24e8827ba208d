#!/usr/bin/env bash
# The Debian package as CPack builds it: its name, lintian without errors, its dependencies,
# its files, and the program unpacked from it.
set -euo pipefail
build_dir=$1 version=$2
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/out" > "$work/cpack.log") \
  || { cat "$work/cpack.log"; exit 1; }
deb="$work/out/wulffnet_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$work/out"; exit 1; }

# Errors fail; warnings and notes are shown for the log.
lintian --fail-on error --tag-display-limit 0 "$deb"

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<< "$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
# Any Japanese font will do; IPA Gothic, whose lines the pages are laid out for, is installed first.
fonts="fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic | fonts-japanese-gothic"
[[ ", $depends," == *", $fonts,"* ]] || { echo "Depends lacks $fonts: $depends"; exit 1; }

diff -u <(sed 's|^|usr/|' "$here/installed_files.txt") \
  <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | LC_ALL=C sort)

dpkg-deb -x "$deb" "$work/root"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/wulffnet" --version)" = "wulffnet $version" ]
echo "package OK: $(basename "$deb")"
