#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The code map check finds a folder of src/ with no row, a row of a folder that is gone and tests
that are not there, and takes a map that fits the tree for one."""

import os
import tempfile
import unittest

from check_code_map import faults

TREE = ["src/platform/glut", "src/store", "tests/platform", "tests/store", "apps"]
HEAD = "| folder | what is in it | its tests |\n|---|---|---|\n"
ROWS = {
    "platform": "| `src/platform/` | the seam | `tests/platform/` |\n",
    "glut": "| `src/platform/glut/` | the window | `tests/platform/` (X keysyms) |\n",
    "store": "| `src/store/` | the files | `tests/store/` |\n",
    "apps": "| `apps/` | the programs | `tests/platform/` |\n",
}
MAP = "docs/code-map.md"

# (what, the rows of the map, the faults reported)
CASES = [
    ("a map that fits", ROWS, []),
    ("a folder deep in src/ with no row", {**ROWS, "glut": ""},
     [f"{MAP}: src/platform/glut/ has no row (add one: | `src/platform/glut/` | what is in it | its tests |)"]),
    ("a row of a folder that is gone", {**ROWS, "gone": "| `src/wayland/` | gone | `tests/store/` |\n"},
     [f"{MAP}:9: src/wayland/ is not a folder (the row names a folder that is gone)"]),
    ("tests that are not there", {**ROWS, "store": "| `src/store/` | the files | `tests/gone/` |\n"},
     [f"{MAP}:7: src/store/'s tests in tests/gone/, which is not a folder"]),
    ("a row with no tests", {**ROWS, "apps": "| `apps/` | the programs | none |\n"},
     [f"{MAP}:8: the row of apps/ names no folder of its tests"]),
]


class CodeMapTest(unittest.TestCase):
    def test_cases(self):
        for what, rows, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                for folder in TREE + ["docs"]:
                    os.makedirs(os.path.join(root, folder))
                with open(os.path.join(root, MAP), "w", encoding="utf-8") as page:
                    page.write("# Code map\n\n" + HEAD + "".join(rows.values()) + "\n`src/x/` in prose\n")
                self.assertEqual(faults(root), expected)


if __name__ == "__main__":
    unittest.main()
