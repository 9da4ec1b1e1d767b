#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs of it:
#   check-install.sh BUILD_DIR DESKTOP_FILE_VALIDATE BINDIR DATADIR
set -euo pipefail
build="$1" validate="$2" bindir="$3" datadir="$4"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
problem() { echo "install: $*" >&2; fail=1; }
for prog in ardentine orvanta tessaly; do
  [ -x "$prefix/$bindir/$prog" ] || problem "$prog is not installed in $bindir"
  entry="$prefix/$datadir/applications/$prog.desktop"
  if [ -f "$entry" ]; then
    "$validate" "$entry" || problem "$entry is not a valid desktop entry"
    grep -qx "Icon=$prog" "$entry" || problem "$entry names no icon $prog"
    grep -q "^Exec=$prog\\b" "$entry" || problem "$entry does not start $prog"
  else
    problem "no desktop entry for $prog"
  fi
  for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$prog.png"
    [ -s "$icon" ] || problem "no ${size}x${size} icon for $prog"
  done
  [ -d "$prefix/$datadir/$prog" ] || problem "no data folder for $prog"
  scripts=$(find "$prefix/$datadir/$prog" -name '*.sh' -o -name '*.py')
  [ -z "$scripts" ] || problem "scripts in the data folder: $scripts"
done
[ -f "$prefix/$datadir/ardentine/tips.txt" ] || problem "ardentine's tips are not installed"
exit $fail
