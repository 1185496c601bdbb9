#!/usr/bin/env bash
# Installs what is missing, builds Tavrel (release) and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_TESTS=OFF >/dev/null
cmake --build build/release --target tavrel
exec build/release/tavrel "$@"
