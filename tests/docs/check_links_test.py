#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The link check finds each kind of broken link, and takes no working link or code for one."""

import os
import tempfile
import unittest

from check_links import broken_links

PAGE = """# The page

## Saved games: on disk (the commit)

## Saved games: on disk (the commit)

<a id="keys"></a>
![a picture](shot.png)
"""

# (what the link is, the Markdown holding it, the link the check reports or None)
CASES = [
    ("a file", "[p](docs/page.md)", None),
    ("a folder", "[d](docs/)", None),
    ("an image", "![s](docs/shot.png)", None),
    ("an HTML image", '<img src="docs/shot.png" alt="s">', None),
    ("a heading's anchor", "[h](docs/page.md#saved-games-on-disk-the-commit)", None),
    ("a repeated heading's", "[h](docs/page.md#saved-games-on-disk-the-commit-1)", None),
    ("an id", "[k](docs/page.md#keys)", None),
    ("an anchor in the same file", "# Top\n[t](#top)", None),
    ("another site", "[w](https://example.org/missing.md)", None),
    ("a code span", "`[x](missing.md)`", None),
    ("a code block", "```\n[x](missing.md)\n```", None),
    ("a missing file", "text\n[m](docs/missing.md)", ("README.md", 2, "docs/missing.md")),
    ("a missing image", '<img src="docs/phone.png">', ("README.md", 1, "docs/phone.png")),
    ("a reference", "[r]: docs/gone.md", ("README.md", 1, "docs/gone.md")),
    ("a missing anchor", "[h](docs/page.md#saved-games)", ("README.md", 1, "docs/page.md#saved-games")),
    ("a missing anchor here", "[t](#nowhere)", ("README.md", 1, "#nowhere")),
    ("an absolute path", "[a](/docs/page.md)", ("README.md", 1, "/docs/page.md")),
    ("after code on its line", "`a` [m](no.md) `b`", ("README.md", 1, "no.md")),
]


class BrokenLinksTest(unittest.TestCase):
    def test_cases(self):
        for what, markdown, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                os.mkdir(os.path.join(root, "docs"))
                for name, text in [("README.md", markdown), ("docs/page.md", PAGE),
                                   ("docs/shot.png", "")]:
                    with open(os.path.join(root, name), "w", encoding="utf-8") as file:
                        file.write(text)
                found = [link[:3] for link in broken_links(root)]
                self.assertEqual(found, [expected] if expected else [])

    def test_links_in_a_page_resolve_from_its_folder(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            for name, text in [("README.md", "# Top\n"),
                               ("docs/a.md", "[up](../README.md#top) [here](b.md) [no](c.md)"),
                               ("docs/b.md", "")]:
                with open(os.path.join(root, name), "w", encoding="utf-8") as file:
                    file.write(text)
            self.assertEqual([link[:3] for link in broken_links(root)],
                             [(os.path.join("docs", "a.md"), 1, "c.md")])


if __name__ == "__main__":
    unittest.main()
