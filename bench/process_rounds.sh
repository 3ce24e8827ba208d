# Sourced, with export_bench_setup.sh (which gives $work and median), by the benchmarks that time
# whole processes of wulffnet and its peers in turn within each round, so that the machine's drift
# falls on all alike.

# time_once NAME FILE COMMAND...: runs the command, checks that it wrote FILE and appends its
# "seconds kilobytes user-seconds system-seconds" to $work/NAME.times.
time_once() {
  local name="$1" file="$2"
  shift 2
  rm -f "$file"
  /usr/bin/time -f "%e %M %U %S" -a -o "$work/$name.times" "$@" > /dev/null 2> "$work/$name.err" ||
    { echo "$name failed:"; cat "$work/$name.err"; exit 1; }
  [ -s "$file" ] || { echo "$name wrote no $file"; exit 1; }
}

# rounds CASE RUNS FILE TOOL...: RUNS rounds in which each TOOL, the name of an array that holds
# its command, writes FILE in turn, after one warm-up round (caches of fonts and libraries).
rounds() {
  local case="$1" runs="$2" file="$3"
  shift 3
  local -n command
  for command in "$@"; do time_once warmup "$file" "${command[@]}"; done
  for _ in $(seq "$runs"); do
    for command in "$@"; do time_once "$case-${!command}" "$file" "${command[@]}"; done
  done
}

# seconds CASE TOOL, megabytes CASE TOOL and cpu_seconds CASE TOOL: the medians of TOOL's runs in
# CASE of the wall time, the peak memory and the processor time (user and system). On a shared
# machine the wall time counts other processes' turns too; the processor time does not.
seconds() { median "$work/$1-$2.times" 1; }
megabytes() { awk -v kb="$(median "$work/$1-$2.times" 2)" 'BEGIN { printf "%.1f", kb / 1024 }'; }
cpu_seconds() {
  awk '{ print $3 + $4 }' "$work/$1-$2.times" > "$work/$1-$2.cpu"
  median "$work/$1-$2.cpu" 1
}
