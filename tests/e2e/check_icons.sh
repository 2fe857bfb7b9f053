#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The icons are the left cube view of the play screen the build snapped: at 192x192 the view's
# pixels unchanged (along its middle row and column, corner to corner), at every size the middle
# cell of the top face in its colour at the scaled place, and the corners transparent (they read
# black through png-pixel, over the snap's grey).
# Usage: check_icons.sh PNG-PIXEL DATA-BUILD-DIR
set -euo pipefail
pixel=$1
snap=$2/icon-snap/play.png
icon() { echo "$2/icons/$1x$1/apps/twisting-riddle.png"; }
fail() {
  echo "check_icons: $*" >&2
  exit 1
}
same() {  # ICON X Y SNAP-X SNAP-Y
  local got want
  got=$("$pixel" "$1" "$2" "$3")
  want=$("$pixel" "$snap" "$4" "$5")
  [ "$got" = "$want" ] || fail "$1 ($2,$3) is $got, the snap's ($4,$5) is $want"
}

[ "$("$pixel" "$snap" 84 24)" = 7 ] || fail "the snap is not the play screen"
for k in $(seq 20 16 172); do
  same "$(icon 192 "$2")" "$k" 96 $((84 + k)) 120
  same "$(icon 192 "$2")" 96 "$k" 180 $((24 + k))
done
for size in 48 64 128 192 256; do
  file=$(icon "$size" "$2")
  same "$file" $((96 * size / 192)) $((56 * size / 192)) 180 80
  for corner in "0 0" "$((size - 1)) 0" "0 $((size - 1))" "$((size - 1)) $((size - 1))"; do
    # shellcheck disable=SC2086
    [ "$("$pixel" "$file" $corner)" = 0 ] || fail "$file is not transparent at ($corner)"
  done
done
