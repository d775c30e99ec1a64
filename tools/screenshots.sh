#!/usr/bin/env bash
# Takes the screenshots the AppStream metainfo names (dist/screenshots/*.png):
# the desktop program from the build tree, under Xvfb with no window manager
# (a software centre frames them itself), in a home of its own, so no setting
# or recent file of yours shows.
#   RP16_BUILD_DIR  a built tree (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${RP16_BUILD_DIR:-build}
out=dist/screenshots
[ -x "$build/bin/rp16" ] || { echo "screenshots: build the program first (cmake --build $build)" >&2; exit 1; }
export LC_ALL=C.UTF-8

work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

# shoot NAME LANGUAGE IMAGE: the main window in LANGUAGE with IMAGE open.
shoot() {
  local name=$1 language=$2 image=$3 home=$work/$1 window=
  mkdir -p "$home/config/rp16"
  printf '[Language]\nLanguage=%s\n' "$language" >"$home/config/rp16/rp16.ini"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
    QT_QPA_PLATFORM=xcb "$build/bin/rp16" "$image" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '/\("rp16" "rp16"\)/ { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { kill "$pid"; echo "screenshots: no window for $name" >&2; exit 1; }
  sleep 1  # the first paint
  import -window "$window" "$work/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # No time stamps or other chunks that change from run to run.
  convert "$work/$name.png" -strip "$out/$name.png"
  echo "screenshots: $out/$name.png ($(identify -format '%wx%h' "$out/$name.png"))"
}

shoot main-window en "$build/share/rp16/presets/pmr446.rp16"
shoot main-window-de de "$build/share/rp16/presets/lpd433.rp16"
shoot main-window-zh zh "$build/share/rp16/presets/frs.rp16"
