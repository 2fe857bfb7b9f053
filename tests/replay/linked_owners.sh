#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# linked_owners.sh RIDDLE_REPLAY WORK: two directories whose save files are links to one pair
# in a third, as a player links a terminal's directory to the game's data directory.
# - A riddle-replay in each directory saving a new game at the same moment, 20 times: every
#   game a copy saved is in the files, exactly once and with its own cube; a copy that did not
#   save showed that the games are in use (its first frame is that notice, no other).
# - A clean-up and the save of a continued game in one directory killed at their first and at
#   their second rename (strace's fault injection), then a start in the other directory: it
#   finishes the commit, and the files equal those of the run that was not killed. Killed at
#   the second rename with the remaining stage then deleted: the start goes back to the pair of
#   before, and brings back the continued game from its record, kept beside the pair (the
#   files equal the whole run's); after the clean-up nothing is left to bring back. A start in
#   the first directory afterwards changes nothing.
# Exits 77 (skipped) for the kill part only when strace cannot trace here.
set -uo pipefail
. "$(dirname "$0")/ownership_lib.sh"
ownership_setup linked_owners "$1" "$2"

mkdir shared one two
for dir in one two; do
  ln -s ../shared/TAVIQ1.DAT $dir/TAVIQ1.DAT
  ln -s ../shared/TAVIQ2.DAT $dir/TAVIQ2.DAT
done

new_game Ann 1 "snap first.png" >ann.script
new_game Bob 2 "snap first.png" >bob.script
new_game Cid 3 "snap first.png" >cid.script
printf 'snap first.png\nwait\n' >start.script
write_clean_and_continue

# The first frames of a copy that owns the games (the title) and of one that does not.
( cd one && "$replay" ../start.script >/dev/null && mv first.png ../title.png ) ||
  fail "the title was not shown"
( cd one && flock -n ../shared/TAVIQ.LCK "$replay" ../start.script >/dev/null; mv first.png ../in_use.png ) ||
  fail "the in-use notice was not shown"
! cmp -s title.png in_use.png || fail "a copy was not kept off by the lock in the shared directory"

refused=0
for round in $(seq 20); do
  rm -f shared/TAVIQ1.DAT shared/TAVIQ2.DAT one/first.png two/first.png
  ( cd one && "$replay" ../ann.script >ann.log 2>&1 ) &
  ( cd two && "$replay" ../bob.script >bob.log 2>&1 )
  bob=$?
  wait $!
  ann=$?
  expected=""
  for copy in "one Ann $ann" "two Bob $bob"; do
    read -r dir name status <<<"$copy"
    if cmp -s $dir/first.png in_use.png; then
      refused=$(( refused + 1 ))
    elif cmp -s $dir/first.png title.png && [ "$status" = 0 ] && ! grep -q box $dir/*.log; then
      expected+="$name"$'\n'
    else
      fail "round $round: $name's copy neither saved nor was told that the games are in use"
    fi
  done
  [ -n "$expected" ] || fail "round $round: neither copy saved its game"
  got=$(saved_names shared/TAVIQ1.DAT | sort)
  [ "$got" = "$(printf %s "$expected" | sort)" ] || fail "round $round: saved '$got', not '$expected'"
  [ "$(stat -c %s shared/TAVIQ2.DAT)" = $(( $(stat -c %s shared/TAVIQ1.DAT) / 58 * 1536 )) ] ||
    fail "round $round: the cube file does not hold one cube per game"
done
[ $refused -gt 0 ] || fail "the two copies never ran at the same time"
echo "linked_owners: $refused of 20 rounds had a copy told that the games are in use"

strace -f -o /dev/null -e trace=rename true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

# Three games, the reference; then each script's work run whole on a copy of them.
rm -f shared/*
( cd one && for s in ann bob cid; do "$replay" ../$s.script >/dev/null || exit 1; done ) ||
  fail "the three games were not saved"
cp -r shared reference
for script in clean continue; do
  rm -f shared/* && cp reference/* shared/
  ( cd one && "$replay" ../$script.script >/dev/null ) || fail "$script did not run"
  rm -rf whole && cp -r shared whole
  ! cmp -s reference/TAVIQ1.DAT whole/TAVIQ1.DAT || fail "$script did not change the summary"
  for when in 1 2 2-lost; do
    rm -f shared/* && cp reference/* shared/
    (
      cd one || exit 1
      strace -f -o /dev/null -e trace=rename,renameat,renameat2 \
        -e inject=rename,renameat,renameat2:signal=KILL:when=${when%-lost} "$replay" ../$script.script \
        >/dev/null 2>&1
      [ -f ../shared/TAVIQ.CMT ] || exit 1
    ) || fail "$script killed at rename $when: no commit mark beside the files"
    expected=whole
    if [ $when = 2-lost ]; then
      stage=$(cd shared && ls TAVIQ?.NEW PLUVEK.TMP QARNET.TMP 2>/dev/null)
      [ -n "$stage" ] || fail "$script killed at rename 2: no stage left"
      rm shared/$stage
      expected=reference
      # The game in play when the save was cut is brought back from its record, beside the
      # pair: the files are then those of the whole save.
      [ $script = continue ] && expected=whole
    fi
    ( cd two && "$replay" ../start.script >/dev/null && cmp -s first.png ../title.png ) ||
      fail "$script killed at rename $when: the start in the other directory failed"
    for file in TAVIQ1.DAT TAVIQ2.DAT; do
      cmp -s shared/$file $expected/$file || fail "$script killed at rename $when: $file is not that of $expected"
    done
    [ ! -e shared/TAVIQ.REC ] || fail "$script killed at rename $when: the record is left"
    ( cd one && "$replay" ../start.script >/dev/null ) || fail "$script killed at rename $when: the start in its own directory failed"
    for file in TAVIQ1.DAT TAVIQ2.DAT; do
      cmp -s shared/$file $expected/$file || fail "$script killed at rename $when: $file is not that of $expected"
    done
    [ ! -e one/TAVIQ.REC ] || fail "$script killed at rename $when: a record is left in the directory"
    leftovers=$(ls shared/TAVIQ.CMT one/TAVIQ.CMT shared/TAVIQ?.NEW shared/TAVIQ?.OLD shared/PLUVEK.TMP shared/QARNET.TMP 2>/dev/null)
    [ -z "$leftovers" ] || fail "$script killed at rename $when: left $leftovers"
  done
done
rm -rf "$work"
