#!/usr/bin/env bash
# The Windows build's tests, under Wine, each in a Wine prefix of its own
# made fresh (nothing of the machine's user reaches it):
#  1. the core's tests and those of the Windows platform layer, built for
#     Windows and run by ctest under Wine, the link against two virtual
#     radios (rp16-sim, a Linux program) on COM5 and COM6: Wine maps a COM
#     port to any device through a link in the prefix's dosdevices folder;
#  2. the installer, as a user meets it: a silent install for the current
#     user; the installed rp16-cli.exe gives its version, reads the radio's
#     exact 1024 bytes and writes an image with backup and check; the
#     desktop program under Xvfb, in English, German and Chinese, reads the
#     radio, takes an edit, saves the file and exports the table as PDF
#     (screenshots of each); the uninstaller leaves nothing of rp16 behind;
#  3. the portable zip: unpacked, it keeps its settings beside the program.
#   RP16_WINDOWS_DIR   the Windows build folder (default build-windows)
#   RP16_HOST_BUILD_DIR  a Linux build of rp16 whose rp16-sim and
#                      rp16-make-preset serve here (default: one of its own)
#   RP16_SCREENS_DIR   where the screenshots go (default <build>/screens)
#   RP16_WINDOWS_TEST_PARTS  which of the three to run (default "tests installer zip")
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
. tools/windows/common.sh
export LC_ALL=C.UTF-8
started=$SECONDS
step() { echo "windows-test: $* ($((SECONDS - started)) s)"; }
fail() { echo "windows-test: FAILED: $*" >&2; exit 1; }

packages=$(tools/windows/package.sh 2>/tmp/rp16-windows-build.log) \
  || { tail -n 40 /tmp/rp16-windows-build.log; fail "the Windows build or its packages failed"; }
setup=$(sed -n 1p <<<"$packages")
zip=$(sed -n 2p <<<"$packages")
out=$(cd "${RP16_WINDOWS_DIR:-build-windows}" && pwd)
host=${RP16_HOST_BUILD_DIR:-$out/host}
cmake --build "$host" --target rp16-sim -j"$(nproc)" >/dev/null
sim=$(cd "$host" && pwd)/bin/rp16-sim
qt=$(tools/windows/build-qt.sh 2>/dev/null)
screens=${RP16_SCREENS_DIR:-$out/screens}
mkdir -p "$screens"
version=$(sed -n 's/^project(rp16 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
step "built $(basename "$setup") and $(basename "$zip")"

export WINEDEBUG=-all
# No Mono or Gecko: nothing is fetched for a prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
prefixes=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for prefix in "${prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
}
trap cleanup EXIT

# A new Wine prefix whose user folders are folders of its own (Wine links
# Documents and the rest to the Linux home otherwise).
new_prefix() {
  local prefix=$1
  rm -rf "$prefix"
  WINEPREFIX=$prefix WINEARCH=win64 timeout 300 wineboot -i >/dev/null 2>&1 || fail "wineboot in $prefix"
  WINEPREFIX=$prefix wineserver -w
  prefixes+=("$prefix")
  local link
  for link in "$prefix"/drive_c/users/*/*; do
    if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
  done
}

# A virtual radio on COM port $2 of prefix $1, with rp16-sim's options after.
start_radio() {
  local prefix=$1 com=$2
  shift 2
  rm -f "$prefix/dosdevices/${com,,}"
  "$sim" --link "$prefix/dosdevices/${com,,}" "$@" >/dev/null 2>&1 &
  pids+=($!)
  local i
  for i in $(seq 50); do [ -L "$prefix/dosdevices/${com,,}" ] && return 0; sleep 0.1; done
  fail "rp16-sim did not come up on $com"
}

parts=" ${RP16_WINDOWS_TEST_PARTS:-tests installer zip} "
part() { [[ $parts == *" $1 "* ]]; }

# A screen for every prefix (the test of what a screen reader is given
# draws on Windows' own platform): a prefix's first program fixes the
# display its windows go to.
# Xvfb picks a free display itself and names it once it is ready.
display_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1280x900x24 -nolisten tcp 5>"$display_file" >/dev/null 2>&1 &
pids+=($!)
for i in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$display_file")
rm -f "$display_file"

# ---- 1. the tests built for Windows ----------------------------------------
if part tests; then
tests_prefix=$out/wine-tests
new_prefix "$tests_prefix"
export WINEPREFIX=$tests_prefix
# The widget tests draw on Qt's offscreen platform. Wine keeps QT_*
# variables of Linux from Windows programs, so it is set in the prefix.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
wineserver -w
radio_image=$out/build/share/rp16/presets/pmr446.rp16
start_radio "$tests_prefix" COM5 --image "$radio_image"
start_radio "$tests_prefix" COM6 --never-answer
WINEPATH=$(winepath -w "$qt/bin") RP16_TEST_RADIO_PORT=COM5 RP16_TEST_SILENT_PORT=COM6 \
  RP16_TEST_RADIO_IMAGE=$radio_image \
  ctest --test-dir "$out/build" --output-on-failure -j"$(nproc)" || fail "the tests under Wine"
wineserver -k
step "the tests built for Windows pass under Wine"
fi

# ---- 2. the installer ------------------------------------------------------
radio_image=$out/build/share/rp16/presets/pmr446.rp16
key() { xdotool key --delay 60 "$@"; sleep 0.7; }
wait_for_file() { for i in $(seq 150); do [ -s "$1" ] && return 0; sleep 0.2; done; return 1; }
# The first window of a prefix waits for Wine to learn the fonts.
wait_for_window() {
  for i in $(seq 600); do
    xdotool search --name "$1" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.2
  done
  import -window root "$screens/windows-failed.png"
  return 1
}

if part installer; then
install_prefix=$out/wine-install
new_prefix "$install_prefix"
export WINEPREFIX=$install_prefix
user=$(ls "$install_prefix/drive_c/users" | grep -vx Public | head -n 1)
profile=$install_prefix/drive_c/users/$user
program='C:\users\'"$user"'\AppData\Local\Programs\rp16'
installed=$profile/AppData/Local/Programs/rp16
timeout 120 wine "$setup" /S /CURRENTUSER || fail "the silent install"
wineserver -w
[ -x "$installed/rp16.exe" ] && [ -f "$installed/rp16-cli.exe" ] && [ -f "$installed/uninstall.exe" ] \
  || fail "the programs are not in $installed"
[ -f "$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/rp16.lnk" ] || fail "no Start menu entry"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rp16' /v UninstallString >/dev/null 2>&1 \
  || fail "no entry in Apps & features"
wine reg query 'HKCU\Software\Classes\rp16.image\shell\open\command' 2>/dev/null | grep -qF "$program\\rp16.exe" \
  || fail ".rp16 files do not open with rp16"
step "installed for the current user into $program"

cli="$program\\rp16-cli.exe"
[ "$(wine "$cli" --version | head -n 1 | tr -d '\r')" = "rp16-cli $version" ] || fail "rp16-cli.exe --version"
start_radio "$install_prefix" COM5 --image "$radio_image"
work=$profile/Documents
cd "$work"
timeout 120 wine "$cli" read COM5 radio.rp16 >/dev/null 2>&1 || fail "rp16-cli.exe read COM5 radio.rp16"
cmp "$work/radio.rp16" "$radio_image" || fail "the image read is not the radio's memory"
cp "$out/build/share/rp16/presets/frs.rp16" "$work/frs.rp16"
timeout 120 wine "$cli" write COM5 frs.rp16 >"$work/write.txt" 2>&1 || { cat "$work/write.txt"; fail "rp16-cli.exe write"; }
grep -q "Backup: C:" "$work/write.txt" || fail "the write named no backup"
timeout 120 wine "$cli" read COM5 back.rp16 >/dev/null 2>&1 || fail "reading back"
cmp -n 992 "$work/back.rp16" "$work/frs.rp16" || fail "the radio does not hold what was written"
# Ctrl+C ends a transfer between two blocks, as on Linux (Wine hands the
# signal to the console's handler): a slow radio, stopped once it is under way.
start_radio "$install_prefix" COM7 --image "$radio_image" --answer-delay 40
wine "$cli" read COM7 stopped.rp16 >"$work/stop.txt" 2>&1 &
reader=$!
for i in $(seq 300); do grep -q '10 %' "$work/stop.txt" && break; sleep 0.1; done
kill -INT "$reader"
status=0
wait "$reader" || status=$?
[ "$status" = 130 ] || { cat "$work/stop.txt"; fail "Ctrl+C during a read: exit $status, not 130"; }
grep -q 'stopped on request' "$work/stop.txt" || { cat "$work/stop.txt"; fail "Ctrl+C during a read: no message"; }
[ ! -e "$work/stopped.rp16" ] || fail "a stopped read wrote its file"
cd "$root"
step "the installed rp16-cli.exe reads the radio's 1024 bytes, writes with backup and check, and stops on Ctrl+C"

# The desktop program, as a person uses it with the keyboard.
# File menu, Export as PDF: the keys of each language's menu texts.
declare -A pdf_keys=([en]="alt+f e" [de]="alt+d x" [zh]="alt+f e")
for lang in en de zh; do
  settings=$profile/AppData/Roaming/rp16
  mkdir -p "$settings"
  printf '[Language]\nLanguage=%s\n[Port]\nPort=COM5\n' "$lang" >"$settings/rp16.ini"
  rm -f "$work/smoke-$lang.rp16" "$work/smoke-$lang.pdf"
  (cd "$work" && exec wine "$program\\rp16.exe") >/dev/null 2>&1 &
  window=$(wait_for_window rp16) || fail "no window of rp16 ($lang)"
  sleep 2
  xdotool windowfocus "$window" 2>/dev/null || true
  import -window root "$screens/windows-$lang-start.png"
  key ctrl+r
  key Return   # Start
  sleep 3
  import -window root "$screens/windows-$lang-read.png"
  # Channel 1, Frequency 1: a new value.
  key Return
  xdotool type --delay 60 '446.1'
  key Return
  key ctrl+s
  sleep 1.5
  key End shift+Home
  xdotool type --delay 30 "C:\\users\\$user\\Documents\\smoke-$lang.rp16"
  key Return
  wait_for_file "$work/smoke-$lang.rp16" || fail "rp16.exe saved no file ($lang)"
  import -window root "$screens/windows-$lang-saved.png"
  # shellcheck disable=SC2086
  key ${pdf_keys[$lang]}
  sleep 1.5
  key End shift+Home
  xdotool type --delay 30 "C:\\users\\$user\\Documents\\smoke-$lang.pdf"
  key Return
  wait_for_file "$work/smoke-$lang.pdf" || fail "rp16.exe exported no PDF ($lang)"
  import -window root "$screens/windows-$lang-pdf.png"
  key ctrl+q
  timeout 60 wineserver -w || fail "rp16.exe did not end after Ctrl+Q ($lang)"
  # Channel 1 (image row 1) with its new first frequency, 446.10000 MHz:
  # 44610000 steps of 10 Hz in packed BCD, lowest digit pair first.
  [ "$(od -An -tx1 -j16 -N4 "$work/smoke-$lang.rp16" | tr -d ' \n')" = "00006144" ] \
    || fail "the saved file lacks the edit ($lang)"
  pdftotext "$work/smoke-$lang.pdf" - | grep -q '446.10000' || fail "the PDF lacks the channel table ($lang)"
  step "rp16.exe in $lang reads, edits, saves and exports a PDF"
done

timeout 120 wine "$program\\uninstall.exe" /S || fail "the silent uninstall"
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/rp16.lnk" ] || fail "the Start menu entry stays"
for key in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rp16' 'HKCU\Software\Classes\.rp16' \
           'HKCU\Software\Classes\rp16.image' 'HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths\rp16.exe'; do
  if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
done
# What stays is the user's own: settings and the radio backups.
leftover=$(find "$install_prefix/drive_c" -iname '*rp16*' \
  -not -path "$profile/Documents/*" -not -path "$profile/AppData/Roaming/rp16*" \
  -not -path "$profile/AppData/Local/rp16*" -not -path '*/Temp/*' | head -n 5)
[ -z "$leftover" ] || fail "the uninstaller left $leftover"
step "the uninstaller leaves nothing of rp16 but the user's settings and backups"
wineserver -k
fi

# ---- 3. the portable zip ---------------------------------------------------
if part zip; then
zip_prefix=$out/wine-zip
new_prefix "$zip_prefix"
export WINEPREFIX=$zip_prefix
unpacked=$zip_prefix/drive_c/rp16
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
portable=$unpacked/rp16-$version
[ -f "$portable/rp16.ini" ] || fail "the zip has no rp16.ini beside the program"
(exec wine "C:\\rp16\\rp16-$version\\rp16.exe") >/dev/null 2>&1 &
wait_for_window rp16 >/dev/null || fail "no window of the portable rp16"
sleep 2
key ctrl+q
timeout 60 wineserver -w || fail "the portable rp16.exe did not end after Ctrl+Q"
# The window's place, stored at the end, went into the rp16.ini beside it.
grep -q 'Maximized' "$portable/rp16.ini" || fail "the portable copy kept no settings beside the program"
[ -z "$(find "$zip_prefix/drive_c/users" -path '*AppData/Roaming/rp16*' | head -n 1)" ] \
  || fail "the portable copy kept settings in the profile"
step "the portable copy keeps its settings beside the program"
fi
step "all passed"
