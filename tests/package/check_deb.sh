#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks a Debian package of the game: lintian finds no error and no warning, and even pedantic
# none about hardening or needless sections; the desktop entry and the AppStream metadata
# validate (appstreamcli offline: --no-net, so screenshot and home page addresses are not
# fetched); the package holds exactly the files that docs/debian.md lists; the program is
# hardened (hardening-check); and the program unpacked from it answers --version with the
# package's version, which is the newest release of the AppStream file, of the changelog and of
# NEWS.md (a package for another architecture, such as arm64, runs it under qemu-user).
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

# The tags of a program built without the distribution's hardening.
hardening_tags=$(lintian -I -E --pedantic "$deb" 2>/dev/null |
  grep -E 'hardening-|binary-has-unneeded-section' || true)
[ -z "$hardening_tags" ] || fail "lintian: $hardening_tags"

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
# Bookworm's C start files carry no control-flow protection marks, so no program linked with
# them has one (Debian's own neither); no other check may say no (stack clash protection reads
# "unknown" where no frame is large enough to need its probes).
hardening-check --nocfprotection "$scratch/root/usr/games/twisting-riddle" >"$scratch/hardening" 2>&1 ||
  fail "hardening-check: $(cat "$scratch/hardening")"
released=$(sed -n 's/^ *<release version="\([^"]*\)".*/\1/p' "${metainfo[0]}" | head -n 1)
[ "$released" = "$version" ] || fail "the AppStream file's newest release is '$released', the package is $version"
doc=$scratch/root/usr/share/doc/twisting-riddle
news=$(zcat "$doc/NEWS.md.gz" | sed -n 's/^## \([^ ]*\) .*/\1/p' | head -n 1)
[ "$news" = "$version" ] || fail "NEWS.md's newest release is '$news', the package is $version"
changed=$(zcat "$doc/changelog.gz" | sed -n '1s/^twisting-riddle (\([^)]*\)).*/\1/p')
[ "$changed" = "$version" ] || fail "the changelog's newest entry is '$changed', the package is $version"
echo "check_deb: $(basename "$deb") passes"
