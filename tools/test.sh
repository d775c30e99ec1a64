#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds rp16 and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
build_dir=${RP16_BUILD_DIR:-build}
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"
