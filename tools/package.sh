#!/usr/bin/env bash
# Builds the Debian package rp16_VERSION-REVISION_ARCH.deb: a release build
# with Debian's hardening flags, no tests and no benchmarks, stripped as
# dh_strip strips, its dependencies worked out by dpkg-shlibdeps. Prints the
# path of the package on standard output, the build's output on stderr.
#   RP16_PACKAGE_DIR  build folder (default build-package)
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

rm -f "$build_dir"/rp16_*.deb
# Release without its own -O3, so that Debian's -O2 holds, as in Debian's
# own builds.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DRP16_BUILD_BENCH=OFF -DRP16_DEB_LAYOUT=ON \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build_dir" -j"$(nproc)" >&2
(cd "$build_dir" && cpack -G DEB >&2)
ls "$build_dir"/rp16_*.deb
