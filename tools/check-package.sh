#!/usr/bin/env bash
# Builds the Debian package and checks it as a person installing it meets
# it: lintian without errors or warnings, the hardening of the programs, the
# AppStream metainfo, the desktop entry and the manual pages validated; then
# installs it with apt-get, runs the installed programs, asks which program
# opens an .rp16 file, and removes it again, leaving no file behind.
# Needs root (apt-get, dpkg); CI runs it after the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
started=$SECONDS
fail() { echo "check-package: FAILED: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }
[ "$(id -u)" -eq 0 ] || fail "run it as root: it installs and removes the package"

deb=$(./tools/package.sh 2>/tmp/rp16-package-build.log) || { tail -n 40 /tmp/rp16-package-build.log; fail "the package did not build"; }
deb=$(realpath "$deb")
build_dir=$(dirname "$deb")
step "built $(basename "$deb") ($(stat -c %s "$deb") bytes) in $((SECONDS - started)) s"
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%-*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

step "lintian"
# lintian warns that it runs as root; that is how CI runs.
lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' \
  || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"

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

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml || fail "AppStream metainfo"

step "desktop-file-validate"
out=$(desktop-file-validate "$work/root/usr/share/applications/rp16.desktop" 2>&1) || { echo "$out"; fail "desktop entry"; }
echo "${out:-  no messages}"
grep -qE 'error:|warning:' <<<"$out" && fail "desktop entry"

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
if dpkg-query -W -f='${Status}' rp16 2>/dev/null | grep -q 'install ok installed'; then
  step "an rp16 package is installed already; removing it first"
  apt-get purge -y -q rp16 >/dev/null
fi
file_list >"$work/before"

step "apt-get install ./$(basename "$deb")"
(cd "$build_dir" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$(basename "$deb")") >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "apt-get install"; }
dpkg-query -W -f='  installed ${Package} ${Version}\n' rp16

step "the installed programs, without a display"
for program in rp16-cli rp16; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    "/usr/bin/$program" --version) || fail "$program --version"
  [ "$out" = "$program $upstream" ] || fail "$program --version printed '$out'"
  echo "  $program --version: $out"
done
[ ! -e "$work/home" ] || fail "--version left files in the home folder: $(find "$work/home")"

step "which program opens an .rp16 file"
grep -q '^application/x-rp16:\*\.rp16$' /usr/share/mime/globs || fail "the MIME database lacks *.rp16"
default=$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  xdg-mime query default application/x-rp16)
echo "  xdg-mime query default application/x-rp16: $default"
[ "$default" = rp16.desktop ] || fail "an .rp16 file would not open in rp16"

step "apt-get purge rp16"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q rp16 >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt-get purge"; }
file_list >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/diff"; then
  cat "$work/diff"
  fail "removing the package left the file system different"
fi
echo "  the file system is as before ($(wc -l <"$work/before") paths compared)"
step "passed in $((SECONDS - started)) s"
