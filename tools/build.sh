#!/usr/bin/env bash
# Installs the Debian packages rp16 needs, then configures and builds it in
# build/ (or $RP16_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build_dir=${RP16_BUILD_DIR:-build}
. tools/compiler-cache.sh
mapfile -t cache_args < <(rp16_compiler_cache_args "$PWD")
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache_args[@]}"
cmake --build "$build_dir" -j"$(nproc)"
