#!/usr/bin/env bash
# Builds the Debian packages (rp16-cli and rp16) twice and checks them as a
# person installing them meets them: the two builds the same byte for byte;
# lintian with every tag shown, pedantic and experimental ones too, naming
# none; the hardening of the programs; rp16-cli free of the desktop stack; the
# documentation, the AppStream metainfo, the desktop entry and the manual
# pages validated. Then installs rp16-cli alone, runs its programs, sees bash
# and zsh find its completion and checks what the udev rule does to a fake
# cable of each chip it names; installs rp16, asks which program opens an
# .rp16 file, looks at the window icon under Xvfb, and removes both packages
# again, leaving no file behind.
# Needs root (apt-get, dpkg, a mount namespace); CI runs it after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
started=$SECONDS
fail() { echo "check-package: FAILED: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }
[ "$(id -u)" -eq 0 ] || fail "run it as root: it installs and removes the packages"

# build DIR LOG: the packages' paths, rp16-cli's first.
build() {
  RP16_PACKAGE_DIR=$1 ./tools/package.sh 2>"$2" || { tail -n 40 "$2" >&2; fail "the packages did not build"; }
}
mapfile -t debs < <(build build-package /tmp/rp16-package-build.log)
[ ${#debs[@]} -eq 2 ] || fail "expected two packages, got: ${debs[*]}"
cli_deb=$(realpath "${debs[0]}")
gui_deb=$(realpath "${debs[1]}")
build_dir=$(dirname "$cli_deb")
step "built $(basename "$cli_deb") ($(stat -c %s "$cli_deb") bytes) and $(basename "$gui_deb") ($(stat -c %s "$gui_deb") bytes) in $((SECONDS - started)) s"
version=$(dpkg-deb -f "$gui_deb" Version)
upstream=${version%-*}

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

step "reproducible: a second build, from nothing, in another folder"
again=$SECONDS
# From nothing, so that it also shows the tree builds clean.
rm -rf build-package-again
# Compiled for real (through the same command lines as the first build, whose
# objects may come from the compiler cache), so that the comparison holds.
mapfile -t debs_again < <(RP16_COMPILER_CACHE=recache build build-package-again /tmp/rp16-package-build-again.log)
for i in 0 1; do
  a=$(realpath "${debs[$i]}"); b=$(realpath "${debs_again[$i]}")
  if ! cmp -s "$a" "$b"; then
    for deb in "$a" "$b"; do
      mkdir -p "$work/again/$(basename "$(dirname "$deb")")"
      dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >"$work/again/$(basename "$(dirname "$deb")").list"
    done
    diff "$work/again/"*.list || true
    fail "two builds of one commit gave different $(basename "$a")"
  fi
  echo "  $(basename "$a"): the same byte for byte ($(sha256sum "$a" | cut -c1-16)…)"
done
echo "  (the second build took $((SECONDS - again)) s)"

dpkg-deb -x "$cli_deb" "$work/root"
dpkg-deb -x "$gui_deb" "$work/root"
app_id=$(basename "$(echo "$work"/root/usr/share/metainfo/*.metainfo.xml)" .metainfo.xml)

step "lintian -EvIL +pedantic"
# lintian warns that it runs as root; that is how CI runs. Known tags are
# overridden, each with its reason, in dist/debian/*.lintian-overrides, so
# any tag at all is a new one.
out=$(lintian -EvIL +pedantic "$cli_deb" "$gui_deb" 2>&1 | grep -v 'running with root privileges' || true)
tags=$(grep -E '^[EWIPXC]: ' <<<"$out" || true)
[ -z "$tags" ] || { echo "$out"; fail "lintian names a tag"; }
echo "  no tags for rp16-cli or rp16"

step "hardening"
flags=$(grep '^CMAKE_CXX_FLAGS:' "$build_dir/CMakeCache.txt")
ldflags=$(grep '^CMAKE_EXE_LINKER_FLAGS:' "$build_dir/CMakeCache.txt")
for want in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  [[ $flags == *"$want"* ]] || fail "the build lacks $want"
done
for want in -z,relro -z,now; do
  [[ $ldflags == *"$want"* ]] || fail "the link lacks $want"
done
for program in rp16 rp16-cli rp16-sim; do
  bin=$work/root/usr/bin/$program
  # Read whole before grep -q looks, or pipefail sees readelf's broken pipe.
  header=$(readelf -hW "$bin"); segments=$(readelf -lW "$bin"); dynamic=$(readelf -dW "$bin")
  symbols=$(readelf --dyn-syms -W "$bin"); sections=$(readelf -SW "$bin")
  grep -q 'Type:.*DYN' <<<"$header" || fail "$program is no PIE"
  grep -q GNU_RELRO <<<"$segments" || fail "$program has no RELRO"
  grep -q BIND_NOW <<<"$dynamic" || fail "$program is not bound now"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector"
  grep -qE '\.symtab|\.debug|\.comment' <<<"$sections" && fail "$program is not stripped"
  fortified=$(grep -oE '__[a-z]+_chk' <<<"$symbols" | grep -v __stack_chk | sort -u | tr '\n' ' ' || true)
  echo "  $program: PIE, full RELRO, bind-now, stack protector, stripped; fortified: ${fortified:-none needed}"
done
symbols=$(readelf --dyn-syms -W "$work/root/usr/bin/rp16")
grep -qE '__[a-z]+printf_chk|__[a-z]+cpy_chk|__read_chk' <<<"$symbols" || fail "rp16 uses no fortified function"

step "rp16-cli needs no desktop"
for program in rp16-cli rp16-sim; do
  qt=$(readelf -dW "$work/root/usr/bin/$program" | grep -oE 'lib(Qt6[A-Za-z]+)\.so' | sort -u | tr '\n' ' ')
  [ "$qt" = "libQt6Core.so " ] || fail "$program links $qt"
done
echo "  rp16-cli and rp16-sim link libQt6Core alone of Qt's libraries"
depends=$(dpkg-deb -f "$cli_deb" Depends)
# Every package the dependencies bring, however deep.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends") | grep -v '^ ' | sort -u)
for desktop in libqt6gui6 libqt6widgets6 qt6-qpa-plugins libx11-6 libxcb1 libwayland-client0 libgl1 libfontconfig1; do
  grep -qx "$desktop" <<<"$closure" && fail "rp16-cli brings $desktop"
done
echo "  Depends: $depends"
echo "  $(wc -l <<<"$closure") packages in all, none of the desktop's (Qt GUI, X11, Wayland, OpenGL, fontconfig)"
grep -q "^rp16-cli (= $version)" <<<"$(dpkg-deb -f "$gui_deb" Depends)" || fail "rp16 does not depend on rp16-cli $version"

step "documentation"
doc=$work/root/usr/share/doc/rp16-cli
readme=$doc/README.md.gz
[ -f "$readme" ] || fail "no README.md.gz in /usr/share/doc/rp16-cli"
gunzip -c "$readme" | cmp -s - README.md || fail "README.md.gz is not the README"
# gzip -9n: no file name (flag 0x08), no time stamp, best compression (2).
read -r _ _ _ gzip_flags t1 t2 t3 t4 extra < <(od -An -tu1 -N9 "$readme")
[ $((gzip_flags & 8)) -eq 0 ] && [ "$t1$t2$t3$t4" = 0000 ] && [ "$extra" -eq 2 ] \
  || fail "README.md.gz is not compressed as gzip -9n compresses"
guide=$doc/user-guide.html
[ -f "$guide" ] || fail "no User Guide"
grep -q 'http' <<<"$(grep -oE '<(img|link|script)[^>]*' "$guide" || true)" && fail "the User Guide loads from the network"
want=$(grep -cE '^#{1,3} ' README.md)
got=$(grep -cE '<h[1-3]>' "$guide")
[ "$want" -eq "$got" ] || fail "the User Guide has $got headings, the README $want"
for package in rp16-cli rp16; do
  for file in copyright changelog.Debian.gz; do
    [ -f "$work/root/usr/share/doc/$package/$file" ] || fail "$package lacks /usr/share/doc/$package/$file"
  done
done
echo "  README.md.gz (gzip -9n) and user-guide.html ($got headings, as the README) in /usr/share/doc/rp16-cli"

step "appstreamcli validate --no-net --pedantic"
metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "AppStream metainfo"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "the metainfo names another desktop entry"
for type in homepage bugtracker; do
  grep -q "<url type=\"$type\">" "$metainfo" || fail "the metainfo has no $type"
done
shots=$(grep -oE '<image[^>]*>[^<]+' "$metainfo" | sed 's/.*>//')
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for url in $shots; do
  [ -f "dist/screenshots/$(basename "$url")" ] || fail "the screenshot $url is not in dist/screenshots"
done
echo "  $(wc -w <<<"$shots") screenshots, each in dist/screenshots"

step "desktop-file-validate"
entry=$work/root/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry named after the AppStream id $app_id"
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; fail "desktop entry"; }
echo "${out:-  $app_id.desktop: no messages}"
grep -qE 'error:|warning:' <<<"$out" && fail "desktop entry"
grep -qx 'StartupNotify=true' "$entry" || fail "the desktop entry does not ask for startup notification"

step "man --warnings"
for page in "$work"/root/usr/share/man/man1/*.1.gz; do
  out=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$out" ] || { echo "$out"; fail "manual page $(basename "$page")"; }
  echo "  $(basename "$page"): no warnings"
done

# Everything outside the package manager's own records and caches, before
# the install and after the removal.
file_list() {
  find /usr /etc /opt /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt \
    -o -path /var/lib/systemd -o -path /var/lib/ucf \) -prune -o -print 2>/dev/null | sort
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
if installed rp16 || installed rp16-cli; then
  step "rp16 packages are installed already; removing them first"
  apt-get purge -y -q rp16 rp16-cli >/dev/null
fi
file_list >"$work/before"

apt_install() {
  (cd "$build_dir" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@") >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "apt-get install $*"; }
}
# program --version, without a display and with a home of its own.
run_version() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    "/usr/bin/$1" --version
}

step "apt-get install ./$(basename "$cli_deb") alone"
apt_install "./$(basename "$cli_deb")"
installed rp16 && fail "installing rp16-cli installed rp16"
dpkg-query -W -f='  installed ${Package} ${Version}\n' rp16-cli
for program in rp16-cli rp16-sim; do
  out=$(run_version "$program") || fail "$program --version"
  [ "${out%%$'\n'*}" = "$program $upstream" ] && [[ $out == *$'\n'Licence\ GPLv3+* ]] \
    || fail "$program --version printed '$out'"
  echo "  $program --version: ${out//$'\n'/ | }"
done

step "shell completion"
out=$(bash --norc -c 'source /usr/share/bash-completion/completions/rp16-cli && complete -p rp16-cli') \
  || fail "bash: the completion does not load"
echo "  bash: $out"
[ "$out" = "complete -F _rp16_cli rp16-cli" ] || fail "bash completes rp16-cli with '$out'"
out=$(TMPDIR=$work zsh -f -c 'autoload -U compinit && compinit -u -d "$TMPDIR/zcompdump" && print -r -- $_comps[rp16-cli]')
echo "  zsh: compinit finds ${out:-nothing} for rp16-cli"
[ "$out" = _rp16-cli ] || fail "zsh finds no completion for rp16-cli"

step "the udev rule, against a fake device of each chip (umockdev, udevadm test)"
# udev_test VENDOR PRODUCT: the properties and tags udev gives the serial
# port of a USB device with these ids. udevadm test writes udev's database
# under /run/udev; a private /run keeps the real one as it was.
udev_test() {
  local usb=/devices/pci0000:00/0000:00:14.0/usb1/1-1
  local tty=$usb/1-1:1.0/ttyUSB0/tty/ttyUSB0
  cat >"$work/device.umockdev" <<EOF
P: $usb
N: bus/usb/001/002
E: DEVNAME=/dev/bus/usb/001/002
E: DEVTYPE=usb_device
E: SUBSYSTEM=usb
A: idVendor=$1
A: idProduct=$2
A: busnum=1
A: devnum=2

P: $usb/1-1:1.0
E: DEVTYPE=usb_interface
E: SUBSYSTEM=usb
A: bInterfaceNumber=00

P: $tty
N: ttyUSB0
E: DEVNAME=/dev/ttyUSB0
E: SUBSYSTEM=tty
A: dev=188:0
EOF
  unshare --mount --propagation private sh -c \
    'mount -t tmpfs tmpfs /run && umockdev-run --device "$1" -- udevadm test "/sys$2"' sh "$work/device.umockdev" "$tty" \
    2>/dev/null
}
# The chips the rule names, and one it does not (an FT2232H), which keeps
# what udev gives it anyway.
while read -r vendor product named chip; do
  out=$(udev_test "$vendor" "$product") || fail "udevadm test for $vendor:$product"
  grep -q '^SUBSYSTEM=tty$' <<<"$out" || { echo "$out"; fail "udevadm test saw no serial port for $vendor:$product"; }
  ignored=no; seat=no
  grep -qx 'ID_MM_DEVICE_IGNORE=1' <<<"$out" && ignored=yes
  grep -qE '^TAGS=.*:uaccess:' <<<"$out" && seat=yes
  [ "$ignored" = "$named" ] && [ "$seat" = "$named" ] \
    || fail "$chip ($vendor:$product): ModemManager ignores it: $ignored, seat access: $seat; expected $named for both"
  echo "  $vendor:$product $chip: ModemManager ignores it: $ignored, seat access (uaccess): $seat"
done <<'EOF'
067b 2303 yes Prolific PL2303
067b 23a3 yes Prolific PL2303G
1a86 7523 yes WCH CH340
1a86 55d4 yes WCH CH9102
10c4 ea60 yes Silicon Labs CP210x
0403 6001 yes FTDI FT232R
0403 6015 yes FTDI FT230X
0403 6010 no FTDI FT2232H
EOF

step "apt-get install ./$(basename "$gui_deb")"
apt_install "./$(basename "$gui_deb")"
dpkg-query -W -f='  installed ${Package} ${Version}\n' rp16
out=$(run_version rp16) || fail "rp16 --version"
[ "${out%%$'\n'*}" = "rp16 $upstream" ] && [[ $out == *$'\n'Licence\ GPLv3+* ]] \
  || fail "rp16 --version printed '$out'"
echo "  rp16 --version: ${out//$'\n'/ | }"
[ ! -e "$work/home" ] || fail "--version left files in the home folder: $(find "$work/home")"

step "which program opens an .rp16 file"
grep -q '^application/x-rp16:\*\.rp16$' /usr/share/mime/globs || fail "the MIME database lacks *.rp16"
default=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  xdg-mime query default application/x-rp16)
echo "  xdg-mime query default application/x-rp16: $default"
[ "$default" = "$app_id.desktop" ] || fail "an .rp16 file would not open in rp16"
rm -rf "$work/home"

step "the window icon, under Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
HOME="$work/gui-home" XDG_CONFIG_HOME="$work/gui-home/config" XDG_DATA_HOME="$work/gui-home/data" \
  XDG_STATE_HOME="$work/gui-home/state" QT_QPA_PLATFORM=xcb /usr/bin/rp16 >"$work/rp16.log" 2>&1 &
program_pid=$!
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree | awk '/\("rp16" "rp16"\)/ { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/rp16.log"; fail "rp16 showed no window"; }
# rp16 hands its icon over once the window has been drawn (converting every
# size would hold the first picture back); a window manager takes the
# change as it comes. Looked at until it is there.
sizes=
for _ in $(seq 100); do
  sizes=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' \
    | grep -oE '[0-9]+' | sort -n -u | tr '\n' ' ' || true)
  [ -n "$sizes" ] && break
  sleep 0.1
done
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=
kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
unset DISPLAY
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the window's _NET_WM_ICON holds the sizes '$sizes'"
echo "  _NET_WM_ICON of the main window: ${sizes% } pixels square"

step "apt-get purge rp16 rp16-cli"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q rp16 rp16-cli >"$work/purge.log" 2>&1 \
  || { cat "$work/purge.log"; fail "apt-get purge"; }
file_list >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/diff"; then
  cat "$work/diff"
  fail "removing the packages left the file system different"
fi
echo "  the file system is as before ($(wc -l <"$work/before") paths compared)"
step "passed in $((SECONDS - started)) s"
