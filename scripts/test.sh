#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
# Every tracked source must be laid out as .clang-format says.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
# The test build is unoptimised and skips the compiler cache: the precompiled headers leave the cache almost no
# hits, and a cold build on a small machine is what counts (with both, the whole cold run needs about three
# quarters of the processor time it needed at -O1 through the cache; the tests themselves run a fifth longer).
export CCACHE_DISABLE=1
# The files of a subsystem are compiled in batches of eight (unity build): each batch loads the precompiled header
# and parses the common headers once, which halves the processor time of a cold build.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
      -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 \
      -DTAVREL_SANITIZE=ON -DTAVREL_TESTS=ON -DTAVREL_BENCH=ON -DTAVREL_WERROR=ON >/dev/null
cmake --build build/test
# Every source and header compiles on its own (a batch or the precompiled header cannot hide a missing include).
python3 scripts/einzeln.py build/test
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/test
ctest --output-on-failure -j "$(nproc)" "$@"
