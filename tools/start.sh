#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds rp16 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
build_dir=${RP16_BUILD_DIR:-build}
if [ -x "$build_dir/bin/rp16" ]; then
  exec "$build_dir/bin/rp16" "$@"
fi
exec "$build_dir/bin/rp16-cli" --help
