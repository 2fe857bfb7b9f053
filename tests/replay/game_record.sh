#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# game_record.sh RIDDLE_REPLAY WORK: the record of the game in play, against kills.
# - A new game killed in play: the next start has it as Esc would have saved it then; a continued
#   game killed in play: its own record, no second entry; a new game killed in the save of a
#   cube already solved: one game, saved as completion saves it ("Comp").
# - A record that no longer matches the saved games, and one whose slots are both damaged: set
#   aside under TAVIQ.REC.BAD with a line on the screen, the saved games untouched.
# - A minute of turns 150 ms apart: at most one write of the record a second.
# - Killed at every write, flush, rename, link and removal of a game's play and save, and its
#   recovery killed at every one of its own: each start after finds no game, or the game as it
#   stood at one of its turns, never anything else; no record is left once a start has run.
# Exits 77 (skipped) for the kill part only when strace cannot trace here.
set -uo pipefail
. "$(dirname "$0")/ownership_lib.sh"
ownership_setup game_record "$1" "$2"

printf 'snap first.png\nwait\n' >start.script
start() { "$replay" ../start.script >/dev/null || fail "the start in $PWD failed"; }

# play_script N STEPS...: a new game of n = N + 2 named Ann, each STEP a script line, at 10:00.
play_script() {
  local n=$1
  shift
  printf 'key Enter\nwait\nkey %s Down Right Enter\nwait\ntype Ann\ntime 10:00:00\nkey Enter\nwait\n' \
    "$(printf 'Right %.0s' $(seq "$n"))"
  printf '%s\n' "$@"
}
# The turns of the new game: each written at once (a second or more after the last write).
turns=("key 8" wait "advance 2" "key 6" wait "advance 2" "key 2" wait)

# same_files DIR REF: DIR holds the saved games of REF, byte for byte.
same_files() {
  cmp -s "$1/TAVIQ1.DAT" "$2/TAVIQ1.DAT" || fail "$1: the summaries are not those of $2"
  cmp -s "$1/TAVIQ2.DAT" "$2/TAVIQ2.DAT" || fail "$1: the cubes are not those of $2"
}

# run_in DIR SCRIPT: runs the script in a fresh DIR, whatever its end.
run_in() {
  rm -rf "$1" && mkdir "$1" && (cd "$1" && "$replay" "../$2" >log.txt 2>&1)
}

# A new game killed after its last turn was written, against the same game left with Esc there.
play_script 1 "${turns[@]}" kill >killed.script
play_script 1 "${turns[@]}" "key Esc" wait >left.script
run_in left left.script || fail "the game left with Esc did not run"
run_in new killed.script
[ $? = 137 ] || fail "the killed game was not killed"
[ -s new/TAVIQ.REC ] || fail "no record of the game in play"
(cd new && start)
same_files new left
[ ! -e new/TAVIQ.REC ] || fail "the record is left after the new game was brought back"

# Three games; the second continued, turned and killed, against the same left with Esc.
mkdir three
( cd three && for name in Ann Bob Cid; do new_game $name 1 >../$name.script && "$replay" ../$name.script >/dev/null || exit 1; done ) ||
  fail "the three games were not saved"
printf 'key Down Enter\nwait\nkey Down Enter\nwait\nkey 8\nwait\nadvance 5\nkey 6\nwait\n%s\n' kill >cont_killed.script
printf 'key Down Enter\nwait\nkey Down Enter\nwait\nkey 8\nwait\nadvance 5\nkey 6\nwait\nkey Esc\nwait\n' >cont_left.script
for run in cont_killed cont_left; do
  rm -rf $run && cp -r three $run && (cd $run && "$replay" ../$run.script >/dev/null 2>&1)
done
(cd cont_killed && start)
same_files cont_killed cont_left
[ "$(stat -c %s cont_killed/TAVIQ1.DAT)" = 174 ] || fail "the continued game took a second entry"

# The title, for telling it from a notice.
(cd three && "$replay" ../start.script >/dev/null && mv first.png ../title.png) || fail "no title"

# A record whose continued game is gone (Bob deleted meanwhile), and a record damaged in both
# slots: each is set aside, with a line, and the saved games stay as they were.
rm -rf gone && cp -r three gone && (cd gone && "$replay" ../cont_killed.script >/dev/null 2>&1)
printf 'key Down Down Enter\nwait\nkey Down Enter\nwait\nkey Esc\nwait\n' >delete_bob.script
rm -rf damaged && cp -r gone damaged
(cd gone && rm -f TAVIQ.REC.keep && cp TAVIQ.REC ../bob.rec && rm TAVIQ.REC && "$replay" ../delete_bob.script >/dev/null && cp ../bob.rec TAVIQ.REC) ||
  fail "Bob was not deleted"
printf 'X' | dd of=damaged/TAVIQ.REC bs=1 seek=100 conv=notrunc status=none
printf 'X' | dd of=damaged/TAVIQ.REC bs=1 seek=$(( 4096 + 100 )) conv=notrunc status=none
for dir in gone damaged; do
  rm -rf $dir.before && cp -r $dir $dir.before
  (cd $dir && start)
  cmp -s $dir/TAVIQ.REC.BAD $dir.before/TAVIQ.REC || fail "$dir: the record was not set aside as it was"
  [ ! -e $dir/TAVIQ.REC ] || fail "$dir: the record is still in place"
  same_files $dir $dir.before
  ! cmp -s $dir/first.png title.png || fail "$dir: the start said nothing"
  (cd $dir && start)
  cmp -s $dir/first.png title.png || fail "$dir: the second start did not go straight to the title"
done
# A second record set aside takes the next name.
cp gone.before/TAVIQ.REC gone/ && (cd gone && start)
[ -e gone/TAVIQ.REC.BAD2 ] || fail "a second record set aside replaced the first"

# A minute of turns 150 ms apart: at most one write a second, one more for the save.
{ play_script 1; for i in $(seq 400); do printf 'key 8\nwait\nadvance 0.15\n'; done; printf 'key Esc\nwait\n'; } >minute.script
mkdir minute

strace -f -o /dev/null -e trace=rename true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

(cd minute && strace -f -o ../minute.trace -e trace=pwrite64 "$replay" ../minute.script >/dev/null 2>&1) ||
  fail "the minute of play did not run"
writes=$(grep -c 'TQPLAY02' minute.trace)
[ "$writes" -ge 55 ] || fail "$writes writes of the record in a minute of play: it was not kept"
[ "$writes" -le 62 ] || fail "$writes writes of the record in a minute of play, more than one a second"
echo "game_record: $writes writes of the record in a minute of turns 150 ms apart"

# The calls by their names here and under qemu, which makes the *at forms of a program's calls.
renames=rename,renameat,renameat2
# A new game at n = 2, already solved as the first game of a run, left with Esc: killed at the
# first rename of that save, the start has one game, "Comp".
mkdir solved
printf 'key Enter\nwait\nkey Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\nkey Esc\nwait\n' >solved.script
(cd solved && strace -f -o /dev/null -e trace=$renames -e inject=$renames:signal=KILL:when=1 \
  "$replay" ../solved.script >/dev/null 2>&1; start)
[ "$(stat -c %s solved/TAVIQ1.DAT)" = 58 ] || fail "the solved game was not saved once"
[ "$(dd if=solved/TAVIQ1.DAT bs=1 skip=54 count=4 status=none)" = Comp ] ||
  fail "the solved game was not saved as completed"

# Kills at every step. The acceptable ends: no game, or one game whose cube is that of the game
# left with Esc after 0, 1, 2 or 3 turns.
for t in 0 1 2 3; do
  play_script 1 "${turns[@]:0:$(( t * 3 ))}" "key Esc" wait >esc$t.script
  run_in esc$t esc$t.script || fail "the game left after $t turns did not run"
done
acceptable() {
  local dir=$1 what=$2 t
  [ ! -e $dir/TAVIQ.REC ] || fail "$what: a record is left after a start"
  [ -s $dir/TAVIQ1.DAT ] || return 0
  [ "$(stat -c %s $dir/TAVIQ1.DAT)" = 58 ] || fail "$what: not one game"
  for t in 0 1 2 3; do
    if cmp -s $dir/TAVIQ2.DAT esc$t/TAVIQ2.DAT &&
       cmp -s <(head -c 46 $dir/TAVIQ1.DAT) <(head -c 46 esc$t/TAVIQ1.DAT); then
      return 0
    fi
  done
  fail "$what: the game is none of the game's states"
}
calls=(pwrite64 write fdatasync fsync $renames link,linkat unlink,unlinkat)
# kill_each SCRIPT: runs SCRIPT in a copy of from/ killed at each of the calls in turn, then a
# whole start, whose result must be acceptable (with `need_game` set: a game); counts the kills
# in `points`.
points=0
kill_each() {
  local call when
  for call in "${calls[@]}"; do
    for (( when = 1; ; when++ )); do
      rm -rf kill && cp -r from kill
      (cd kill && strace -f -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=$when \
        "$replay" "../$1" >/dev/null 2>&1)
      [ $? = 0 ] && break
      points=$(( points + 1 ))
      (cd kill && start)
      acceptable kill "$1 killed at $call $when"
      [ -z "$need_game" ] || [ -s kill/TAVIQ1.DAT ] || fail "$1 killed at $call $when: the game is lost"
    done
  done
}
# The game played and saved, killed at each step.
rm -rf from && mkdir from
need_game=""
kill_each esc3.script
# The start that brings back a game killed in play, killed at each of its own steps.
rm -rf from && mkdir from && (cd from && "$replay" ../killed.script >/dev/null 2>&1)
[ -s from/TAVIQ.REC ] || fail "no record to bring back"
need_game=1
kill_each start.script
echo "game_record: $points kills, every start after them found no game or one of its states"
rm -rf "$work"
