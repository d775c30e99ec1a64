#!/usr/bin/env bash
# Installs what rp16 needs to build, test and run from Debian 12's packages
# (clang and its runtimes only for tools/fuzz.sh: libFuzzer).
# Runs apt-get as root, or through sudo for an ordinary user.
set -euo pipefail

packages=(
  build-essential cmake
  # the compiler cache the build scripts use (tools/compiler-cache.sh)
  ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libgl-dev
  xvfb xauth x11-utils imagemagick poppler-utils fonts-dejavu-core fonts-noto-cjk
  locales
  # the icons drawn from their SVGs, the README rendered as the User Guide
  librsvg2-bin cmark-gfm
  # the shells whose completion of rp16-cli is tested, with fake serial ports
  bash zsh umockdev
  clang-14 libclang-rt-14-dev
  # the Debian package and its checks (tools/package.sh, tools/check-package.sh)
  dpkg-dev file lintian appstream desktop-file-utils xdg-utils shared-mime-info man-db
  # the udev rule run against fake cables (tools/check-package.sh)
  udev
  # the program read as a screen reader reads it (tests/access): a private
  # session bus and accessibility bus, and AT-SPI from Python
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 && [ ${#missing[@]} -ne 0 ]; then
    echo "install-deps: run this as root, or install sudo, to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
if [ ${#missing[@]} -ne 0 ]; then
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests also run the programs under German and Chinese locales (German
# writes a decimal comma); generate them when the machine lacks them.
for loc in de_DE.UTF-8 zh_CN.UTF-8; do
  if ! locale -a 2>/dev/null | grep -qix "${loc/UTF-8/utf8}"; then
    "${as_root[@]}" localedef -i "${loc%%.*}" -f UTF-8 "$loc"
  fi
done
