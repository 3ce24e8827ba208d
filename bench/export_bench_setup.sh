# Sourced by the benchmarks that time whole wulffnet processes: installs the build packages and
# those of the array PEER_PACKAGES, sets WULFFNET to a release build made here (unless it names a
# build already), and moves into a fresh work folder, removed on exit, with no display and no
# settings file, which exports need neither of.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

"$ROOT/scripts/install-deps.sh" "${BUILD_PACKAGES[@]}" time "${PEER_PACKAGES[@]}"
if [ -z "${WULFFNET:-}" ]; then
  cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DWULFF_TESTS=OFF > /dev/null
  cmake --build "$ROOT/build/release" --target wulffnet > /dev/null
  WULFFNET="$ROOT/build/release/wulffnet"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# median FILE COLUMN: the median of a column of FILE's "seconds kilobytes" lines (1 seconds,
# 2 kilobytes), or "-" when it has none.
median() {
  [ -s "$1" ] || { echo -; return; }
  sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
