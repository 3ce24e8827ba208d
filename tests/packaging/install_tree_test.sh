#!/usr/bin/env bash
# cmake --install into a fresh prefix: exactly the expected files, icons of their stated sizes,
# a desktop entry and AppStream data that validate, a manual page that renders cleanly, and an
# installed program that runs.
set -euo pipefail
build_dir=$1 version=$2
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" > /dev/null
diff -u "$here/installed_files.txt" <(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)

for size in 16 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/wulffnet.png" \
    | grep -q "PNG image data, $size x $size," || { echo "icon ${size}px has the wrong size"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/wulffnet.desktop"
grep -qx 'Exec=wulffnet --user-folder' "$prefix/share/applications/wulffnet.desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/wulffnet.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "man page: $warnings"; exit 1; }

[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/wulffnet" --version)" = "wulffnet $version" ]
echo "install tree OK"
