#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
# Every tracked source must be laid out as .clang-format says.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/tavrel-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DTAVREL_SANITIZE=ON -DTAVREL_TESTS=ON -DTAVREL_WERROR=ON >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build/test
ctest --output-on-failure -j "$(nproc)" "$@"
