#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# stray_names.sh RIDDLE_REPLAY WORK: the saved games where the folder holds what the game did not
# write there, cannot be written, or has moved.
# - A dangling symbolic link to a file outside the folder planted as TAVIQ1.OLD and TAVIQ2.OLD:
#   a new game is saved with no box, the links are gone and their targets were never made.
# - The folder on a read-only file system (a read-only bind mount, where this may mount), with
#   the pair and TAVIQ.LCK a game left: the start shows no box; a new game is told once that
#   the saved games cannot be written there, and nothing else is asked. Without TAVIQ.LCK the
#   start needs none. A game killed there: the start's bring-back is refused with the box, no
#   file changes, and the game comes back at the first start where the folder is writable.
# - A clean-up and a new game's save killed at their first rename (strace's fault injection),
#   then the folder renamed: the start in it finishes the commit, the files equal those of the
#   run that was not killed, and nothing of the commit is left.
# Exits 77 (skipped) for the kill part only when strace cannot trace here.
set -uo pipefail
. "$(dirname "$0")/ownership_lib.sh"
ownership_setup stray_names "$1" "$2"

new_game Ann 1 >ann.script
new_game Bob 2 >bob.script
new_game Dan 4 "answer yes" >dan.script
write_clean_and_continue
printf 'wait\n' >start.script
# To the list of saved games and back: only a copy that owns them gets there.
printf 'wait\nkey Down Enter\nwait\nkey Esc\nwait\n' >list.script

mkdir reference
( cd reference && "$replay" ../ann.script >/dev/null && "$replay" ../bob.script >/dev/null ) ||
  fail "the two games were not saved"

# Dangling links planted as the second names.
cp -r reference linked
ln -s "$work/outside/old1" linked/TAVIQ1.OLD
ln -s "$work/outside/old2" linked/TAVIQ2.OLD
( cd linked && "$replay" ../dan.script >dan.log ) || fail "the save beside stray links failed"
! grep -q box linked/dan.log || fail "a box beside stray links: $(grep box linked/dan.log)"
[ "$(saved_names linked/TAVIQ1.DAT | tr '\n' ' ')" = "Ann Bob Dan " ] ||
  fail "beside stray links the saved games are $(saved_names linked/TAVIQ1.DAT | tr '\n' ' ')"
[ ! -e outside ] || fail "a link's target was made"
[ ! -L linked/TAVIQ1.OLD ] && [ ! -L linked/TAVIQ2.OLD ] || fail "a stray link was left"

# A read-only folder, with the lock file a game left and without.
# read_only SCRIPT LOG: runs SCRIPT in `writable` mounted read-only; 2 where it cannot mount.
read_only() {
  mount --bind writable read_only 2>/dev/null || return 2
  if ! mount -o remount,bind,ro read_only 2>/dev/null; then
    umount read_only
    return 2
  fi
  ( cd read_only && "$replay" ../$1 >../$2 )
  local status=$?
  umount read_only
  return $status
}
cp -r reference writable
mkdir read_only
read_only start.script read_only_start.log
case $? in
  2) echo "stray_names: no read-only bind mount here; the read-only folder is left out" ;;
  0)
    ! grep -q box read_only_start.log || fail "a box at the read-only start"
    read_only dan.script read_only.log
    [ "$(grep -c box read_only.log)" = 1 ] || fail "read-only: not one box: $(grep box read_only.log)"
    grep -q "read-only file system, the saved games cannot be written here" read_only.log ||
      fail "read-only: the box does not say so: $(grep box read_only.log)"
    cmp -s reference/TAVIQ1.DAT writable/TAVIQ1.DAT || fail "read-only: the saved games changed"
    rm writable/TAVIQ.LCK
    read_only list.script read_only_list.log ||
      fail "read-only without a lock file: the list was not reached"
    [ ! -s read_only_list.log ] || fail "read-only without a lock file: $(cat read_only_list.log)"
    # A game killed there: bringing it back is the first write, refused with the box; every file
    # stays, and the first start where the folder can be written brings the game back.
    rm -rf writable && cp -r reference writable
    sed -z 's/key Esc\nwait\n$/key 8\nwait\nadvance 2\nkill\n/' dan.script >dan_killed.script
    ( cd writable && "$replay" ../dan_killed.script >/dev/null 2>&1 )
    [ -s writable/TAVIQ.REC ] || fail "read-only: no record of the killed game"
    cp -r writable killed
    read_only start.script read_only_killed.log
    grep -q "box .*read-only file system" read_only_killed.log ||
      fail "read-only with a record: no box at the start: $(cat read_only_killed.log)"
    diff -r killed writable >/dev/null || fail "read-only with a record: the files changed"
    ( cd writable && "$replay" ../start.script >/dev/null ) || fail "the writable start failed"
    [ "$(saved_names writable/TAVIQ1.DAT | tr '\n' ' ')" = "Ann Bob Dan " ] ||
      fail "the killed game was not brought back once writable"
    [ ! -e writable/TAVIQ.REC ] || fail "the record is left after it was brought back"
    ;;
  *) fail "the read-only start failed" ;;
esac

strace -f -o /dev/null -e trace=rename true 2>/dev/null || { echo "strace cannot trace here"; exit 77; }

# Killed at the first rename, then the folder renamed before the next start.
for script in clean dan; do
  rm -rf whole && cp -r reference whole
  ( cd whole && "$replay" ../$script.script >/dev/null ) || fail "$script did not run"
  rm -rf killed moved && cp -r reference killed
  ( cd killed && strace -f -o /dev/null -e trace=rename,renameat,renameat2 \
      -e inject=rename,renameat,renameat2:signal=KILL:when=1 "$replay" ../$script.script \
      >/dev/null 2>&1 )
  [ -f killed/TAVIQ.CMT ] || fail "$script killed at its first rename: no commit mark left"
  mv killed moved
  ( cd moved && "$replay" ../start.script >start.log ) || fail "the start after $script failed"
  ! grep -q box moved/start.log || fail "a box at the start after $script: $(grep box moved/start.log)"
  for file in TAVIQ1.DAT TAVIQ2.DAT; do
    cmp -s moved/$file whole/$file || fail "$script killed, the folder moved: $file differs"
  done
  leftovers=$(cd moved && ls TAVIQ.CMT* TAVIQ?.NEW TAVIQ?.OLD* PLUVEK.TMP QARNET.TMP 2>/dev/null)
  [ -z "$leftovers" ] || fail "$script killed, the folder moved: left $leftovers"
done
rm -rf "$work"
