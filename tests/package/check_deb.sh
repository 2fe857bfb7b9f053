#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks a Debian package of the game: lintian finds no error and no warning; the desktop entry
# and the AppStream metadata validate (appstreamcli offline: --no-net, so screenshot and home
# page addresses are not fetched); the package holds exactly the files that docs/debian.md
# lists; and the program unpacked from it answers --version with the package's version
# (a package for another architecture, such as arm64, runs it under qemu-user).
# Usage: tests/package/check_deb.sh DEB
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check_deb: $*" >&2
  exit 1
}

# Lintian refuses nothing for running as root, but says so on stderr; only its findings matter.
lintian --fail-on error,warning "$deb" 2>/dev/null ||
  fail "lintian: $(lintian "$deb" 2>&1 | grep -v "root privileges")"

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/twisting-riddle.desktop" ||
  fail "desktop-file-validate reports the above"
metainfo=("$scratch"/root/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] || fail "expected one metainfo file, found ${metainfo[*]}"
appstreamcli validate --no-net --pedantic "${metainfo[0]}" >"$scratch/appstream" ||
  fail "appstreamcli: $(cat "$scratch/appstream")"

dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$scratch/files"
grep '^/usr/' "$root/docs/debian.md" | sort >"$scratch/listed"
[ -s "$scratch/listed" ] || fail "docs/debian.md lists no file"
diff -u "$scratch/listed" "$scratch/files" >&2 || fail "the package's files differ from the list in docs/debian.md"

version=$(dpkg-deb -f "$deb" Version)
program=("$scratch/root/usr/games/twisting-riddle")
architecture=$(dpkg-deb -f "$deb" Architecture)
case "$architecture" in
  "$(dpkg --print-architecture)") ;;
  arm64) program=(qemu-aarch64 "${program[@]}") ;;
  *) fail "no way to run a program of architecture '$architecture' here" ;;
esac
answer=$("${program[@]}" --version)
[ "$answer" = "twisting-riddle $version" ] || fail "--version answered '$answer', the package is $version"
echo "check_deb: $(basename "$deb") passes"
