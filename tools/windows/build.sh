#!/usr/bin/env bash
# Cross-builds rp16.exe (windowed) and rp16-cli.exe (console) for 64-bit
# Windows from the same sources as the Linux programs, with the same
# warnings (and none allowed), and gathers them with Qt's DLLs, the
# compiler's runtime, the translations and the presets into one program
# folder, build-windows/rp16/. Qt for Windows comes from build-qt.sh (its
# first run takes a while; after that it is cached).
#   RP16_WINDOWS_DIR    the build folder (default build-windows)
#   RP16_WINDOWS_TESTS  ON (default) also builds the tests that run under Wine
#   RP16_WINDOWS_FOLDER ON (default) gathers the program folder; OFF stops
#                       after compiling (a check that the build still works)
#   RP16_HOST_BUILD_DIR a Linux build of rp16 whose rp16-make-preset serves
#                       (default: <build folder>/host, made here)
#   RP16_JOBS           parallel compile jobs (default: all processors)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/windows/common.sh
rp16_install_windows_deps
qt=$(tools/windows/build-qt.sh)
out=${RP16_WINDOWS_DIR:-build-windows}
jobs=${RP16_JOBS:-$(nproc)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The preset images are made during the build by a generator that must run
# here: the generator alone, built for this machine.
host=${RP16_HOST_BUILD_DIR:-$out/host}
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRP16_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$host" --target rp16-make-preset -j"$jobs"
host=$(cd "$host" && pwd)

# -O2 as on Linux. ctest runs the tests under Wine (tools/windows/test.sh).
. tools/compiler-cache.sh
mapfile -t cache_args < <(rp16_compiler_cache_args "$PWD")
"$qt/bin/qt-cmake" -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${cache_args[@]}" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DRP16_HOST_MAKE_PRESET="$host/tools/rp16-make-preset" \
  -DBUILD_TESTING="${RP16_WINDOWS_TESTS:-ON}" -DRP16_BUILD_BENCH=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tools/windows/wine-test.sh" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$out/build" -j"$jobs"
[ "${RP16_WINDOWS_FOLDER:-ON}" != OFF ] || exit 0

rm -rf "$out/rp16"
cmake --install "$out/build" --prefix "$out/rp16" >/dev/null
# Symbols off: they would more than double the folder's size.
find "$out/rp16" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
echo "build-windows: the program folder is $out/rp16"
