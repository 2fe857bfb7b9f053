#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks that every relative link in the Markdown files under a folder resolves: the file or
folder it names exists, and its #anchor, if any, is a heading of the Markdown file it names (as
GitHub makes anchors of headings) or an id or name set in it. Links to other sites are not
followed. Code blocks and code spans are not links.

Usage: check_links.py ROOT   prints each broken link as FILE:LINE: TARGET: WHY; exit 1 if any."""

import functools
import os
import re
import sys
import urllib.parse

SKIPPED_FOLDERS = {".git", "node_modules", "build", "dist"}

FENCE = re.compile(r"^ {0,3}(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)")
HTML_LINK = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)=\"([^\"]*)\"", re.IGNORECASE)
HTML_ANCHOR = re.compile(r"<[a-z]+\b[^>]*?\b(?:id|name)=\"([^\"]*)\"", re.IGNORECASE)
HEADING = re.compile(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """The file's lines numbered from 1, with fenced blocks left out and code spans blanked."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1) == fence:
                fence = None
            continue
        if opening:
            fence = opening.group(1)
            continue
        yield number, CODE_SPAN.sub("", line)


def slug(heading):
    """The anchor GitHub gives a heading: the text without markup, lower case, with every
    character but letters, digits, blanks, hyphens and underscores dropped, blanks as hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link's text only
    text = re.sub(r"<[^>]+>", "", text).replace("`", "")
    text = re.sub(r"[^\w\- ]", "", text.lower())
    return text.replace(" ", "-")


@functools.lru_cache(maxsize=None)
def anchors(path):
    """The anchors of a Markdown file: its headings' (repeats numbered -1, -2 …) and its ids."""
    found, seen = set(), {}
    with open(path, encoding="utf-8") as file:
        for _, line in prose_lines(file.read()):
            heading = HEADING.match(line)
            if heading:
                base = slug(heading.group(1))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f"{base}-{count}")
            found.update(HTML_ANCHOR.findall(line))
    return frozenset(found)


def targets(line):
    yield from INLINE_LINK.findall(line)
    yield from HTML_LINK.findall(line)
    reference = REFERENCE.match(line)
    if reference:
        yield reference.group(1)


def problem(source, target):
    """Why `target`, linked from the Markdown file `source`, does not resolve; None when it does."""
    if not target or re.match(r"^[a-z][a-z0-9+.-]*:", target, re.IGNORECASE):
        return None  # another site, a mail address
    address, _, anchor = target.partition("#")
    address = urllib.parse.unquote(address)
    if address.startswith("/"):
        return "an absolute path: links must be relative"
    path = os.path.normpath(os.path.join(os.path.dirname(source), address)) if address else source
    if not os.path.exists(path):
        return "no such file"
    anchor = urllib.parse.unquote(anchor)
    if anchor and path.endswith(".md") and anchor not in anchors(path):
        return f"no heading or id #{anchor} in {os.path.basename(path)}"
    return None


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(f for f in subfolders if f not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def broken_links(root):
    """Each broken link under `root` as (file relative to root, line number, target, why)."""
    for path in markdown_files(root):
        with open(path, encoding="utf-8") as file:
            text = file.read()
        for number, line in prose_lines(text):
            for target in targets(line):
                why = problem(path, target)
                if why:
                    yield os.path.relpath(path, root), number, target, why


def main():
    if len(sys.argv) != 2:
        print("usage: check_links.py ROOT", file=sys.stderr)
        return 2
    broken = list(broken_links(sys.argv[1]))
    for file, number, target, why in broken:
        print(f"{file}:{number}: {target}: {why}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
