#!/usr/bin/env bash
# Brings the translation files up to date with the texts of the sources (tr()
# in widgets, QCoreApplication::translate and QT_TRANSLATE_NOOP in the core):
# one set of files per area (translations/<area>_<lang>.ts), one file per
# language of the registry in src/texts/languages.h, so that a new row there
# brings its files in. Locations are left out, so that moving code does not
# change the files. New texts come in as unfinished; translate them in the
# files of every language but the first (the texts are written in it).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

# The codes of the registry's rows, each the first text of its line: {"<code>", ...
mapfile -t languages < <(grep -oP '^\s*\{"\K[A-Za-z0-9_-]+(?=", )' src/texts/languages.h)
if [ "${#languages[@]}" -eq 0 ]; then
  echo "update-translations.sh: no languages found in src/texts/languages.h" >&2
  exit 1
fi

# area: the source folders whose texts it holds
declare -A areas=(
  [channels]="src/channels"
  [cli]="src/cli"
  [editing]="src/editing"
  [exchange]="src/exchange"
  [files]="src/files src/image src/backup"
  [settings]="src/settings"
  [shell]="src/shell src/program src/platform src/widgets src/texts"
  [transfer]="src/link src/ports"
)

for area in "${!areas[@]}"; do
  read -r -a dirs <<<"${areas[$area]}"
  for lang in "${languages[@]}"; do
    "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I src "${dirs[@]}" \
      -ts "translations/${area}_${lang}.ts"
  done
done
