#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks that the code map (docs/code-map.md) has a row for every folder of src/, at any depth,
and that every row names a folder that is there, its tests in folders that are there. A row is a
line of the map's table whose first cell is a folder in backticks (`src/store/`); the paths in
backticks of its last cell are where its tests are.

Usage: check_code_map.py ROOT   prints each fault as docs/code-map.md[:LINE]: WHAT; exit 1 if any."""

import os
import re
import sys

MAP = "docs/code-map.md"
ROW = re.compile(r"^\|\s*`([^`]+/)`\s*\|")
PATH = re.compile(r"`([^`\s]+/)`")


def rows(text):
    """(line number, folder, [test folders]) for each row of the table."""
    for number, line in enumerate(text.splitlines(), 1):
        match = ROW.match(line)
        if match:
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            yield number, match.group(1), PATH.findall(cells[-1]) if len(cells) > 2 else []


def source_folders(root):
    """Every folder under src/, as src/A/B/."""
    found = []
    for top, folders, _ in os.walk(os.path.join(root, "src")):
        folders.sort()
        found += [os.path.relpath(os.path.join(top, f), root).replace(os.sep, "/") + "/" for f in folders]
    return found


def faults(root):
    with open(os.path.join(root, MAP), encoding="utf-8") as page:
        table = list(rows(page.read()))
    listed = {folder for _, folder, _ in table}
    found = [f"{MAP}: {folder} has no row (add one: | `{folder}` | what is in it | its tests |)"
             for folder in source_folders(root) if folder not in listed]
    for number, folder, tests in table:
        if not os.path.isdir(os.path.join(root, folder)):
            found.append(f"{MAP}:{number}: {folder} is not a folder (the row names a folder that is gone)")
        if not tests:
            found.append(f"{MAP}:{number}: the row of {folder} names no folder of its tests")
        for test_folder in tests:
            if not os.path.isdir(os.path.join(root, test_folder)):
                found.append(f"{MAP}:{number}: {folder}'s tests in {test_folder}, which is not a folder")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[-1].strip())
    found = faults(sys.argv[1])
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
