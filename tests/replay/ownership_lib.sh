# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the tests of who owns the saved games: `ownership_setup NAME RIDDLE_REPLAY WORK`
# makes a scratch directory under WORK and works there; the helpers write the scripts they share.

ownership_setup() {
  test_name=$1
  replay=$2
  work=$(mktemp -d "$3/$1.XXXXXX") || exit 1
  cd "$work" || exit 1
  # LeakSanitizer cannot run under ptrace; the leak checks run in the other tests.
  export ASAN_OPTIONS=detect_leaks=0
}

fail() {
  echo "$test_name: $* (files kept in $work)"
  exit 1
}

# new_game NAME N [FIRST]: the script of a new game of n = N + 2 (Right pressed N times),
# difficulty 1, named NAME, left with Esc; FIRST, if given, is its first line.
new_game() {
  [ -z "${3:-}" ] || printf '%s\n' "$3"
  printf 'key Enter\nwait\nkey %s Down Right Enter\nwait\ntype %s\nkey Enter\nwait\nkey Esc\nwait\n' \
    "$(printf 'Right %.0s' $(seq "$2"))" "$1"
}

# clean.script deletes the first game; continue.script continues the second game, turns a
# layer, plays on for 5 s and leaves with Esc.
write_clean_and_continue() {
  printf 'key Down Down Enter\nwait\nkey Enter\nwait\nkey Esc\nwait\n' >clean.script
  printf 'key Down Enter\nwait\nkey Down Enter\nwait\nkey 8\nwait\nadvance 5\nkey Esc\nwait\n' >continue.script
}

# saved_names SUMMARY_FILE: the names of the games saved, one a line.
saved_names() {
  local k
  for (( k = 0; k < $(stat -c %s "$1") / 58; k++ )); do
    dd if="$1" bs=1 skip=$(( k * 58 + 2 )) count=3 status=none
    echo
  done
}
