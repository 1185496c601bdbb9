#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised and runs them all (or those named as arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVREL_TESTS=OFF -DTAVREL_BENCH=ON >/dev/null
cmake --build build/bench
cd build/bench/bench
for b in ${@:-bench_*}; do
  [ -x "$b" ] || b="bench_$b"
  echo "== $b"
  QT_QPA_PLATFORM=offscreen "./$b"
done
