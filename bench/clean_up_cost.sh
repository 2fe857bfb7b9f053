#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# clean_up_cost.sh RIDDLE_REPLAY: the wall time and peak memory of riddle-replay opening the
# clean-up screen and leaving it (list), and of deleting the first game there (clean), over save
# files of three kinds: a 1 GiB sparse summary file with one game beside a one-game cube file;
# two files of 10 games each; two 100 MB files written out (not sparse) with 10 games at their
# start. Prints one line per run; the difference between the two lines of a kind is the deletion.
set -euo pipefail
replay=$(realpath "$1")
. "$(dirname "$0")/../tests/replay/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'key Down Down Enter\nwait\nkey Esc\nwait\n' >list.script
printf 'key Down Down Enter\nwait\nkey Enter\nwait\nkey Esc\nwait\n' >clean.script

# saves GAMES SUMMARY_SIZE CUBE_SIZE sparse|written: GAMES games (n = 3, solved), each file then
# grown to its size as a hole or by writing zero bytes.
saves() {
  local k file size
  rm -f TAVIQ1.DAT TAVIQ2.DAT
  for (( k = 1; k <= $1; k++ )); do
    summary_record "$k" "Player $k" 3 1 12-14-2026 00:01:00 "" >>TAVIQ1.DAT
    cube_records 3 1 2 3 4 5 6 >>TAVIQ2.DAT
  done
  for file in TAVIQ1.DAT TAVIQ2.DAT; do
    size=$2
    [ $file = TAVIQ2.DAT ] && size=$3
    if [ "$4" = sparse ]; then
      truncate -s ">$size" $file
    else
      head -c $(( size - $(stat -c %s $file) )) /dev/zero >>$file
    fi
  done
}

# measure LABEL GAMES SUMMARY_SIZE CUBE_SIZE sparse|written
measure() {
  local script
  for script in list clean; do
    saves "$2" "$3" "$4" "$5"
    sync
    /usr/bin/time -f "%e s, peak RSS %M KiB" -o time.txt "$replay" $script.script >/dev/null
    printf '%-46s %-5s %s\n' "$1" "$script" "$(cat time.txt)"
  done
}

measure "1 GiB sparse summary, 1 game" 1 $(( 1 << 30 )) 1536 sparse
measure "10 games in each file" 10 580 15360 sparse
measure "100 MB summary and cube files, not sparse" 10 $(( 100 << 20 )) $(( 100 << 20 )) written
