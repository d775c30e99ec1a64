#!/usr/bin/env bash
# Runs the screen reader Orca against rp16 on a private desktop (Xvfb, a
# session bus and an accessibility bus of their own, a speech-dispatcher of
# its own that speaks into ALSA's null device and logs every text) and
# prints what Orca gave it to speak while a person walks the window by
# keyboard: the channel plan list, channel 3's Tone 1 in the grid, a read
# from a virtual radio. Ends with status 1 when one of them went unsaid.
# Not part of the suite: Orca takes seconds to start and speaks at its own
# pace; the suite reads the same texts over AT-SPI directly (tests/access).
#   RP16_BUILD_DIR  a built tree (default build)
#   ORCA_LOG        a file for Orca's own debug output (default: none; it
#                   slows Orca down)
#   RADIO_PACE      the virtual radio's pace (default --paced: a 9600-baud line)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${RP16_BUILD_DIR:-build}
[ -x "$build/bin/rp16" ] || { echo "check-orca: build the program first (cmake --build $build)" >&2; exit 1; }

./tools/install-deps.sh
# Orca and a speech server with a synthesizer.
packages=(orca speech-dispatcher speech-dispatcher-espeak-ng python3-speechd)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

RP16_BIN_DIR=$build/bin RP16_DATA_DIR=$build/share/rp16 exec /usr/bin/python3 tools/check_orca.py
