#!/usr/bin/env bash
# Installs the Debian packages rp16 needs, then configures and builds it in
# build/ (or $RP16_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build_dir=${RP16_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$(nproc)"
