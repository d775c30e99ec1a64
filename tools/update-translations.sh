#!/usr/bin/env bash
# Brings the translation files up to date with the tr() texts of the sources:
# one set of files per area (translations/<area>_<lang>.ts). Locations are
# left out, so that moving code does not change the files. New texts come in
# as unfinished; translate them in the German and Chinese files (the English
# files need no translation).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

# area: the source folders whose texts it holds
declare -A areas=(
  [channels]="src/channels"
  [editing]="src/editing"
  [exchange]="src/exchange"
  [settings]="src/settings"
  [shell]="src/shell src/program src/platform"
  [transfer]="src/link"
)

for area in "${!areas[@]}"; do
  read -r -a dirs <<<"${areas[$area]}"
  for lang in en de zh; do
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I src "${dirs[@]}" \
      -ts "translations/${area}_${lang}.ts"
  done
done
