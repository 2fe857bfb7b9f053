#!/usr/bin/env bash
# run_replay.sh RIDDLE_REPLAY TOOL_DIR SCRIPT PARENT: runs SCRIPT in a fresh directory under
# PARENT, then its .check companion if there is one. The directory is removed when both pass
# and kept for a look when one fails.
set -uo pipefail
replay=$1 tools=$2 script=$3 parent=$4
check=${script%.script}.check
work=$(mktemp -d "$parent/$(basename "$script" .script).XXXXXX")
cd "$work" || exit 1

fail() {
  echo "replay: $1 (log below; files kept in $work)"
  cat log.txt
  exit 1
}
"$replay" "$script" >log.txt || fail "riddle-replay failed"
if [ -f "$check" ]; then
  PATH="$tools:$PATH" bash -e "$check" || fail "$(basename "$check") failed"
fi
rm -rf "$work"
