#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# record_faults.sh RIDDLE_REPLAY WORK: the record of the game in play when the disk fails
# (strace's fault injection on the record's or a stage's calls), under a file-size limit, and
# where the saved-game files are links.
# - A record write that fails once, and every one after, answered Yes, at a write and at its
#   flush: the save with Esc lands, no record is left, and the next start keeps the saved game.
#   The record's removal failing as well: the start sets the record aside, the game as saved.
# - A save that fails (disk full), answered Yes: before the next game the record is brought
#   back, or where the disk is still full set aside and named; the next game takes no record
#   over, and the record set aside brings the game back when put back in place.
# - `ulimit -f 4`: the record's write fails as a full disk does; the program goes on and saves.
# - A continued game's record whose entry was saved again meanwhile under the same name and
#   start date: set aside, the entry untouched. Two directories linking one pair: a game killed
#   in one is brought back by a start in the other.
# - A link planted as the record (dangling, out of the directory; or after a kill, to the
#   record moved elsewhere): removed itself, never written through or brought back.
set -uo pipefail
. "$(dirname "$0")/ownership_lib.sh"
ownership_setup record_faults "$1" "$2"

strace -f -o /dev/null -e trace=rename true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

printf 'snap first.png\nwait\n' >start.script
# Ann's new game at n = 3: three turns 2 s apart, 6 s more, then Esc.
ann() {
  printf 'answer yes\nanswer yes\nanswer yes\nkey Enter\nwait\nkey Right Down Right Enter\nwait\n'
  printf 'type %s\ntime 10:00:00\nkey Enter\nwait\n' "${1:-Ann}"
  printf 'key 8\nwait\nadvance 2\nkey 6\nwait\nadvance 2\nkey 2\nwait\nadvance 6\nkey Esc\nwait\n'
}
ann >ann.script
ann Bob >bob.script
mkdir reference && (cd reference && "$replay" ../ann.script >/dev/null) || fail "Ann's game did not run"

# run DIR STRACE-ARGS...: a fresh DIR, Ann's game run there under strace; the log in DIR/log.txt.
run() {
  local dir=$1
  shift
  rm -rf "$dir" && mkdir "$dir" &&
    (cd "$dir" && strace -f -o /dev/null "$@" "$replay" ../${script:-ann}.script >log.txt 2>&1)
}
# as_saved DIR: DIR holds Ann's game as saved in the reference, and no record.
as_saved() {
  cmp -s "$1/TAVIQ1.DAT" reference/TAVIQ1.DAT && cmp -s "$1/TAVIQ2.DAT" reference/TAVIQ2.DAT ||
    fail "$1: the saved game is not Ann's as left with Esc"
}

for fault in pwrite64:error=ENOSPC fdatasync:error=EIO; do
  call=${fault%%:*}
  dir=fail_$call
  run $dir -P "$PWD/$dir/TAVIQ.REC" -e trace=$call -e inject=$fault:when=2+ ||
    fail "$fault: the game did not end as it should"
  grep -q 'box .*recording the game' $dir/log.txt || fail "$fault: the failure was not reported"
  as_saved $dir
  [ ! -e $dir/TAVIQ.REC ] || fail "$fault: a record is left after the save landed"
  (cd $dir && "$replay" ../start.script >/dev/null) || fail "$fault: the start failed"
  as_saved $dir
done

# The removal failing as well, the window then closed: the record stays, but the start does not
# apply it.
sed -z 's/key Esc\nwait\n$/close\n/' ann.script >ann_closed.script
dir=fail_remove
script=ann_closed run $dir -P "$PWD/$dir/TAVIQ.REC" -P TAVIQ.REC -e trace=pwrite64,unlink,unlinkat \
  -e inject=pwrite64:error=ENOSPC:when=2+ -e inject=unlink,unlinkat:error=EIO ||
  fail "the game whose record could not be removed did not end as it should"
[ -e $dir/TAVIQ.REC ] || fail "the record's removal did not fail"
as_saved $dir
(cd $dir && "$replay" ../start.script >/dev/null) || fail "the start after the stale record failed"
as_saved $dir
[ ! -e $dir/TAVIQ.REC ] && [ -e $dir/TAVIQ.REC.BAD ] || fail "the stale record was not set aside"

# A save that fails, then Bob's game. Once: Ann is brought back before Bob's game begins.
# Twice (the bring-back fails too): Ann's record is set aside and named; Bob's game is saved with a record of its own.
for when in 1 1..2; do
  dir=save_$when
  rm -rf $dir && mkdir $dir
  cat ann.script bob.script | grep -v '^answer' | sed '1s/^/answer yes\nanswer yes\nanswer yes\nanswer yes\nanswer yes\n/' >ann_bob.script
  (cd $dir && strace -f -o /dev/null -P TAVIQ2.NEW -e trace=openat,open \
    -e inject=openat,open:error=ENOSPC:when=$when "$replay" ../ann_bob.script >log.txt 2>&1) ||
    fail "save fails $when: the games did not run"
  grep -q 'box .*KAKIDASI1' $dir/log.txt || fail "save fails $when: the save did not fail"
  names=$(saved_names $dir/TAVIQ1.DAT | tr '\n' ' ')
  if [ $when = 1 ]; then
    [ "$names" = "Ann Bob " ] || fail "save fails once: saved '$names', not Ann and Bob"
    [ ! -e $dir/TAVIQ.REC.BAD ] || fail "save fails once: a record was set aside"
  else
    [ "$names" = "Bob " ] || fail "save fails twice: saved '$names', not Bob"
    [ -e $dir/TAVIQ.REC.BAD ] || fail "save fails twice: Ann's record was not kept aside"
    (cd $dir && mv TAVIQ.REC.BAD TAVIQ.REC && "$replay" ../start.script >/dev/null) ||
      fail "save fails twice: the start with Ann's record put back failed"
    names=$(saved_names $dir/TAVIQ1.DAT | tr '\n' ' ')
    [ "$names" = "Bob Ann " ] || fail "save fails twice: Ann was not brought back ('$names')"
    cmp -s <(tail -c 1536 $dir/TAVIQ2.DAT) reference/TAVIQ2.DAT ||
      fail "save fails twice: Ann's cube is not the one she left"
  fi
  [ ! -e $dir/TAVIQ.REC ] || fail "save fails $when: a record is left"
done

# A file-size limit below the record's size: a full disk, reported; the save lands.
dir=size_limit
rm -rf $dir && mkdir $dir
(cd $dir && ulimit -f 4 && "$replay" ../ann.script >log.txt 2>&1) || fail "ulimit -f 4: the game ended early"
grep -q 'box .*recording the game.*Disk full' $dir/log.txt || fail "ulimit -f 4: no disk-full box"
as_saved $dir

# Ann's game continued and killed; meanwhile the same game continued from elsewhere and saved
# again (same name and start date, another time): the record is set aside, the entry kept.
printf 'key Down Enter\nwait\nkey Enter\nwait\nkey 8\nwait\nadvance 3\nkey 6\nwait\n' >cont.script
{ cat cont.script; echo kill; } >cont_killed.script
{ cat cont.script; printf 'advance 60\nkey Esc\nwait\n'; } >cont_left.script
rm -rf moved && cp -r reference moved && (cd moved && "$replay" ../cont_killed.script >/dev/null 2>&1)
[ -s moved/TAVIQ.REC ] || fail "no record of the continued game"
mv moved/TAVIQ.REC cont.rec
(cd moved && "$replay" ../cont_left.script >/dev/null) || fail "the continued game did not run"
cp -r moved moved.before && mv cont.rec moved/TAVIQ.REC
(cd moved && "$replay" ../start.script >/dev/null) || fail "the start with the old record failed"
cmp -s moved/TAVIQ1.DAT moved.before/TAVIQ1.DAT && cmp -s moved/TAVIQ2.DAT moved.before/TAVIQ2.DAT ||
  fail "a record was brought back over an entry saved after it began"
[ -e moved/TAVIQ.REC.BAD ] || fail "the old record was not set aside"

# Two directories linking one pair: Ann killed in one, a start in the other brings her back.
mkdir shared one two
for d in one two; do ln -s ../shared/TAVIQ1.DAT $d/TAVIQ1.DAT && ln -s ../shared/TAVIQ2.DAT $d/TAVIQ2.DAT; done
sed 's/^key Esc$/kill/' ann.script >ann_killed.script
(cd one && "$replay" ../ann_killed.script >/dev/null 2>&1)
[ -s shared/TAVIQ.REC ] && [ ! -e one/TAVIQ.REC ] || fail "the record is not kept beside the pair"
(cd two && "$replay" ../bob.script >/dev/null) || fail "Bob's game in the other directory failed"
names=$(saved_names shared/TAVIQ1.DAT | tr '\n' ' ')
[ "$names" = "Ann Bob " ] || fail "the killed game was not brought back in the other directory ('$names')"
[ ! -e shared/TAVIQ.REC ] || fail "a record is left beside the pair"
# A dangling link planted as the record, pointing out of the directory, and a link planted in
# place of a killed game's record: each is a stray, removed; nothing is written through it.
mkdir planted outside
ln -s ../outside/rec planted/TAVIQ.REC
(cd planted && "$replay" ../ann.script >/dev/null) || fail "the game beside a planted link failed"
[ ! -e outside/rec ] || fail "the record was written through a planted link"
[ ! -L planted/TAVIQ.REC ] && [ ! -e planted/TAVIQ.REC ] || fail "the planted link is left"
as_saved planted
(cd planted && "$replay" ../ann_killed.script >/dev/null 2>&1)
mv planted/TAVIQ.REC outside/rec && ln -s ../outside/rec planted/TAVIQ.REC
cp outside/rec rec.before && cp -r planted planted.before
(cd planted && "$replay" ../start.script >/dev/null) || fail "the start beside a planted link failed"
[ ! -L planted/TAVIQ.REC ] && [ ! -e planted/TAVIQ.REC ] || fail "the link planted after a kill is left"
cmp -s outside/rec rec.before || fail "the file a planted link points at was changed"
for file in TAVIQ1.DAT TAVIQ2.DAT; do
  cmp -s planted/$file planted.before/$file || fail "a record behind a link was brought back"
done
rm -rf "$work"
