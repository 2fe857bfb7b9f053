#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# run_replay.sh RIDDLE_REPLAY TOOL_DIR SCRIPT PARENT: runs SCRIPT in a fresh directory under
# PARENT, after its .setup companion (which may put save files there) and before its .check
# companion, when they exist; the check finds png-pixel and riddle-replay on its PATH. The
# directory is removed when both pass and kept for a look when one fails.
set -uo pipefail
replay=$1 tools=$2 script=$3 parent=$4
check=${script%.script}.check
setup=${script%.script}.setup
work=$(mktemp -d "$parent/$(basename "$script" .script).XXXXXX") || exit 1
cd "$work" || exit 1

fail() {
  echo "replay: $1 (log below; files kept in $work)"
  cat log.txt
  exit 1
}
if [ -f "$setup" ]; then
  bash -e "$setup" || fail "$(basename "$setup") failed"
fi
"$replay" "$script" >log.txt || fail "riddle-replay failed"
if [ -f "$check" ]; then
  PATH="$tools:$(dirname "$replay"):$PATH" bash -e "$check" || fail "$(basename "$check") failed"
fi
rm -rf "$work"
