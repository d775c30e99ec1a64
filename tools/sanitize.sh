#!/usr/bin/env bash
# Builds rp16 with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ (or $RP16_SANITIZE_BUILD_DIR) and runs every test there,
# the fuzz targets' replays included. Any memory error, leak of our own or
# undefined behaviour fails the test that met it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build_dir=${RP16_SANITIZE_BUILD_DIR:-build-sanitize}
# Lean, to keep CI on two cores within its time: no optimisation (on two
# cores -O0 saves a minute of building and costs half a minute of testing
# against -O1; most test time is spent waiting on the serial line), line
# tables only (enough for the reports' stack traces), no benchmarks.
. tools/compiler-cache.sh
mapfile -t cache_args < <(rp16_compiler_cache_args "$PWD")
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache_args[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
  -DRP16_SANITIZE=ON -DRP16_BUILD_BENCH=OFF
cmake --build "$build_dir" -j"$(nproc)"
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"
