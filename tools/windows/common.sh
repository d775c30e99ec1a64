# Shared by the Windows scripts: where the cross-built Qt lives, and the
# Debian packages the Windows build, its packaging and its tests need.
# Sourced, not run.

# Qt for Windows is built once per machine into a cache outside the clone,
# so that later runs (and CI on the same machine) reuse it.
#   RP16_QT_WINDOWS_CACHE  folder of the cache (default
#                          $XDG_CACHE_HOME/rp16/qt-windows, or ~/.cache/...)
rp16_qt_cache_root() {
  echo "${RP16_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rp16/qt-windows}"
}

rp16_windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  cmake ninja-build dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  wine wine64 nsis zip unzip
  xvfb xauth x11-utils xdotool imagemagick poppler-utils fonts-dejavu-core fonts-noto-cjk
)

rp16_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get with a wait for the lock another installation may hold.
rp16_apt_get() {
  rp16_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

rp16_install_windows_deps() {
  local missing=() p
  for p in "${rp16_windows_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -ne 0 ]; then
    rp16_apt_get update
    rp16_apt_get install -y --no-install-recommends "${missing[@]}"
  fi
}
