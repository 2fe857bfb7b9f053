#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# On a machine that scripts/setup has set up, with packages installed in two architectures
# (freeglut3-dev and its :arm64 build side by side), scripts/setup finds nothing missing: neither
# for playing (what scripts/play asks for) nor for everything. Skipped (77) without a package
# installed twice.
# Usage: tests/package/check_setup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -qx 'install ok installed'
}
if ! installed "freeglut3-dev:$(dpkg --print-architecture)" || ! installed freeglut3-dev:arm64; then
  echo "check_setup: freeglut3-dev is not installed in two architectures here"
  exit 77
fi
for mode in play ""; do
  missing=$("$root/scripts/setup" $mode --check)
  if [ -n "$missing" ]; then
    echo "check_setup: scripts/setup ${mode:+$mode }takes these for missing:" $missing
    exit 1
  fi
done
echo "check_setup: scripts/setup finds every package"
