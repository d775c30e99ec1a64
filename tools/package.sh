#!/usr/bin/env bash
# Builds the Debian packages rp16-cli_VERSION-REVISION_ARCH.deb (the
# command-line tool and the virtual radio, on QtCore alone) and
# rp16_VERSION-REVISION_ARCH.deb (the desktop program): a release build with
# Debian's hardening flags, no tests and no benchmarks, stripped as dh_strip
# strips, the dependencies worked out by dpkg-shlibdeps, every time stamp in
# them the date of the newest debian/changelog entry, so that two builds of
# one commit are the same byte for byte. Prints the paths of the packages on
# standard output, the build's output on stderr.
#   RP16_PACKAGE_DIR  build folder (default build-package)
#   RP16_APP_ID, RP16_MAINTAINER, RP16_HOMEPAGE, RP16_BUG_TRACKER,
#   RP16_SCREENSHOT_URL  the project's names and addresses, when set
#                        (cmake/Rp16Identity.cmake has the placeholders)
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh >&2
build_dir=${RP16_PACKAGE_DIR:-build-package}

# PIE, full RELRO with bind-now, _FORTIFY_SOURCE and the stack protector, as
# Debian builds its own packages.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The programs are stripped, so debug information would only cost compile
# time.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The date Debian's own tools take for a reproducible build.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l dist/debian/changelog -S Timestamp)
export SOURCE_DATE_EPOCH

identity=()
for name in RP16_APP_ID RP16_MAINTAINER RP16_HOMEPAGE RP16_BUG_TRACKER RP16_SCREENSHOT_URL; do
  [ -z "${!name:-}" ] || identity+=("-D$name=${!name}")
done

rm -f "$build_dir"/rp16_*.deb "$build_dir"/rp16-cli_*.deb
# Release without its own -O3, so that Debian's -O2 holds, as in Debian's
# own builds.
. tools/compiler-cache.sh
mapfile -t cache_args < <(rp16_compiler_cache_args "$PWD")
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG "${cache_args[@]}" \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DRP16_BUILD_BENCH=OFF -DRP16_DEB_LAYOUT=ON "${identity[@]}" \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build_dir" -j"$(nproc)" >&2
(cd "$build_dir" && cpack -G DEB >&2)
ls "$build_dir"/rp16-cli_*.deb "$build_dir"/rp16_*.deb
