#!/usr/bin/env bash
# Cross-builds Qt for Windows (x86-64, MinGW-w64 with POSIX threads) from
# Debian's own source of Qt, the same version as the Qt the machine builds
# Linux programs with, whose moc, rcc and uic it uses. Installs into a cache
# folder keyed by Qt's version, the compiler and the options below; a
# complete earlier build with the same key is reused at no cost. Prints the
# folder of that Qt (its bin/qt-cmake configures a project for Windows) on
# standard output, the build's output on stderr.
#   RP16_QT_WINDOWS_CACHE  where the cache lives (see common.sh)
#   RP16_QT_JOBS           parallel compile jobs (default 6)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
exec 3>&1 1>&2

rp16_install_windows_deps

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${host_version%%+*}
qt_version=${qt_version%%-*}
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# Only what rp16 links: Core, Gui, Widgets, PrintSupport and Test, with the
# bundled zlib, PCRE2, HarfBuzz, FreeType and libpng. OpenGL stays on
# because the Windows platform plugin of this Qt does not compile without
# it; the tablet events need a header Debian's source leaves out; FreeType
# because Qt's offscreen platform, on which the widget tests run, is built
# only with it. What rp16 never uses stays out, which shortens a first
# build and the installer: the Direct2D platform plugin, JPEG and GIF,
# Markdown; and the code is optimised for size. Text is drawn by the GDI
# font engine: this Qt builds its DirectWrite engine only with Direct2D, yet
# its printing calls that engine whenever DirectWrite is on, so DirectWrite
# goes with Direct2D.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_optimize_size=ON
  -DFEATURE_pkg_config=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
)
key=$(printf '%s\n' "qt6-base $host_version" "mingw-w64 g++ $compiler_version" "${options[@]}" | sha256sum | cut -c1-12)
cache=$(rp16_qt_cache_root)
prefix=$cache/qt-$qt_version-$key
work=$cache/work-$key
mkdir -p "$cache"

# One build at a time per set of options; a second caller waits and then
# reuses it, while callers of another set go on.
exec 9>"$cache/.lock-$key"
flock 9

if [ -f "$prefix/rp16-qt-complete" ]; then
  echo "build-qt: Qt $qt_version for Windows is cached in $prefix"
  echo "$prefix" >&3
  exit 0
fi

started=$SECONDS
echo "build-qt: building Qt $qt_version for Windows into $prefix (about an hour of processor time)"
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"

# Debian's source needs a deb-src entry for Debian's archive.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  echo "build-qt: adding Debian's source archive to apt's sources"
  rp16_as_root tee /etc/apt/sources.list.d/rp16-debian-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  rp16_apt_get update
fi
(cd "$work" && apt-get source --only-source "qt6-base=$host_version")
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || { echo "build-qt: apt-get source left no source folder in $work" >&2; exit 1; }

# Kept inside the prefix: Qt's installed toolchain file refers to it.
toolchain=$prefix/mingw-w64-x86_64-posix.cmake
cat >"$toolchain" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}"
cmake --build "$work/build" --parallel "${RP16_QT_JOBS:-6}"
cmake --install "$work/build"

# The MinGW runtime DLLs every program built with this compiler needs.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
  [ -f "$found" ] || found=$(find /usr/lib/gcc/x86_64-w64-mingw32 /usr/x86_64-w64-mingw32 -name "$dll" -path '*posix*' -print -quit 2>/dev/null || true)
  [ -f "$found" ] || found=$(find /usr/x86_64-w64-mingw32 -name "$dll" -print -quit)
  cp "$found" "$prefix/bin/"
done

rm -rf "$work"
printf '%s\n' "qt6-base $host_version" "mingw-w64 g++ $compiler_version" "${options[@]}" >"$prefix/rp16-qt-complete"
echo "build-qt: Qt $qt_version for Windows built in $((SECONDS - started)) s, $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix" >&3
