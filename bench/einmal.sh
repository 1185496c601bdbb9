#!/usr/bin/env bash
# Runs the first benchmark of a benchmark program once, so that the test build proves every benchmark still builds
# and runs. The figures of such a run mean nothing (unoptimised, with sanitizers); scripts/bench.sh measures.
#   einmal.sh <benchmark program>
#   einmal.sh <bench_testlog> testlog     the log writer: ten QSOs into a contest database of its own
set -euo pipefail
b=$1
if [ "${2:-}" = testlog ]; then
  d=$(mktemp -d)
  trap 'rm -rf "$d"' EXIT
  : >"$d/usercontest.db"
  "$b" "$d" 10
  exit
fi
liste=$("$b" --benchmark_list_tests)
erster=${liste%%$'\n'*}
[ -n "$erster" ] || { echo "$b lists no benchmark"; exit 1; }
# The name is matched literally: escape what a regular expression would read.
muster=$(printf '%s' "$erster" | sed 's/[][\\.^$*+?(){}|]/\\&/g')
exec "$b" --benchmark_filter="^${muster}\$" --benchmark_min_time=0
