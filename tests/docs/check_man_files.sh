#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The manual page's FILES names every file the game writes: each file name the code spells out
# (NAME.EXT in capitals) stands in the FILES section.
set -euo pipefail
root=$1
files=$(sed -n '/^\.SH FILES/,/^\.SH /p' "$root/data/twisting-riddle.6.in" | sed 's/\\//g')
names=$(grep -rhoE '"[A-Z0-9]+\.[A-Z]+(\.[A-Z]+)?"' "$root/src" | tr -d '"' | sort -u)
[ -n "$names" ] || { echo "no file names found in $root/src" >&2; exit 1; }
missing=0
for name in $names; do
  if ! grep -qF "$name" <<<"$files"; then
    echo "the manual page's FILES does not name $name" >&2
    missing=1
  fi
done
grep -q 'twisting-riddle/settings' <<<"$files" || { echo "FILES does not name the settings file" >&2; missing=1; }
exit $missing
