#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# saves_ownership.sh RIDDLE_REPLAY WORK: two copies of the game on one directory, and copies
# killed in the middle of a commit.
# - Two riddle-replays saving a new game each at the same moment, 10 times: every game that a
#   copy saved is in the files, exactly once and with its own cube; the other copy was refused.
# - A clean-up, and the save of a continued game, killed at their first and at their second
#   rename (strace's fault injection): the next start finishes the commit, and the files equal
#   those of the run that was not killed. The killed copy's lock does not stop that next start.
# Exits 77 (skipped) for the kill part only when strace cannot trace here.
set -uo pipefail
. "$(dirname "$0")/ownership_lib.sh"
ownership_setup saves_ownership "$1" "$2"

new_game Ann 1 >ann.script
new_game Bob 2 >bob.script
new_game Cid 3 >cid.script
write_clean_and_continue
# Starts and stops at the title.
printf 'wait\n' >start.script

for round in $(seq 10); do
  rm -f TAVIQ1.DAT TAVIQ2.DAT
  "$replay" ann.script >ann.log 2>&1 &
  "$replay" bob.script >bob.log 2>&1
  bob=$?
  wait $!
  ann=$?
  expected=""
  # A copy saved its game when it ran its script to the end without a failure box.
  if [ $ann = 0 ] && ! grep -q box ann.log; then expected+="Ann"$'\n'; fi
  if [ $bob = 0 ] && ! grep -q box bob.log; then expected+="Bob"$'\n'; fi
  [ -n "$expected" ] || fail "round $round: neither copy saved its game"
  got=$(saved_names TAVIQ1.DAT | sort)
  [ "$got" = "$(printf %s "$expected" | sort)" ] || fail "round $round: saved '$got', not '$expected'"
  [ "$(stat -c %s TAVIQ2.DAT)" = $(( $(stat -c %s TAVIQ1.DAT) / 58 * 1536 )) ] ||
    fail "round $round: the cube file does not hold one cube per game"
done

strace -f -o /dev/null -e trace=rename true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

# Three games, then the work of `script` run whole: the files it leaves are the reference.
mkdir reference
( cd reference && for s in ann bob cid; do "$replay" ../$s.script >/dev/null || exit 1; done ) ||
  fail "the three games were not saved"
for script in clean continue; do
  rm -rf whole && cp -r reference whole
  ( cd whole && "$replay" ../$script.script >/dev/null ) || fail "$script did not run"
  ! cmp -s reference/TAVIQ1.DAT whole/TAVIQ1.DAT || fail "$script did not change the summary"
  for when in 1 2; do
    rm -rf killed && cp -r reference killed
    (
      cd killed || exit 1
      strace -f -o /dev/null -e trace=rename,renameat,renameat2 \
        -e inject=rename,renameat,renameat2:signal=KILL:when=$when "$replay" ../$script.script \
        >/dev/null 2>&1
      [ -f TAVIQ.CMT ] || exit 1
      "$replay" ../start.script >/dev/null
    ) || fail "$script killed at rename $when: no commit mark left, or the next start failed"
    for file in TAVIQ1.DAT TAVIQ2.DAT; do
      cmp -s killed/$file whole/$file || fail "$script killed at rename $when: $file differs"
    done
    leftovers=$(cd killed && ls TAVIQ.CMT TAVIQ?.NEW PLUVEK.TMP QARNET.TMP 2>/dev/null)
    [ -z "$leftovers" ] || fail "$script killed at rename $when: left $leftovers"
  done
done
rm -rf "$work"
