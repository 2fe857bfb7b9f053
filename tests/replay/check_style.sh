#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# check_style.sh DIR: fails when a .check script of DIR has a line whose failure `bash -e` would
# not notice: a test joined with && or ||, or a command negated with !. Each assertion stands
# alone on its line (see checks.sh).
set -uo pipefail
found=$(grep -nE '&&|\|\||^[[:space:]]*!' "$1"/*.check | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#')
if [ -n "$found" ]; then
  echo "a failure on these lines would not end the check; write one assertion per line:"
  echo "$found"
  exit 1
fi
