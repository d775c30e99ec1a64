#!/usr/bin/env bash
# Builds rp16 for Windows (tools/windows/build.sh) and makes of its program
# folder the installer build-windows/rp16-VERSION-setup.exe (NSIS) and the
# portable copy build-windows/rp16-VERSION-windows-x64.zip, whose rp16.ini
# beside the program keeps its settings. Prints the two paths on standard
# output, the build's output on stderr.
#   RP16_WINDOWS_DIR  the build folder (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/windows/common.sh
tools/windows/build.sh >&2
out=$(cd "${RP16_WINDOWS_DIR:-build-windows}" && pwd)
version=$(sed -n 's/^project(rp16 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
folder=$out/rp16

# The installer copies, and its uninstaller removes, exactly these files.
lists=$out/nsis
rm -rf "$lists"
mkdir -p "$lists"
(
  cd "$folder"
  find . -type d | sort | while read -r dir; do
    rel=${dir#./}
    if [ "$dir" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\${rel//\//\\}\""; fi
    find "$dir" -mindepth 1 -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$folder/${file#./}\""
    done
  done
) >"$lists/files.nsh"
(
  cd "$folder"
  find . -type f | sort | while read -r file; do
    rel=${file#./}
    echo "Delete \"\$INSTDIR\\${rel//\//\\}\""
  done
  find . -mindepth 1 -type d | sort -r | while read -r dir; do
    rel=${dir#./}
    echo "RMDir \"\$INSTDIR\\${rel//\//\\}\""
  done
) >"$lists/unfiles.nsh"

setup=$out/rp16-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DLISTS="$lists" -DOUTFILE="$setup" \
  dist/windows/rp16.nsi >&2

# The portable copy: the same folder, with the settings file beside the program.
zip=$out/rp16-$version-windows-x64.zip
staging=$out/zip
rm -rf "$staging" "$zip"
mkdir -p "$staging"
cp -a "$folder" "$staging/rp16-$version"
cp dist/windows/portable-rp16.ini "$staging/rp16-$version/rp16.ini"
(cd "$staging" && zip -qrX9 "$zip" "rp16-$version")
rm -rf "$staging"

echo "$setup"
echo "$zip"
