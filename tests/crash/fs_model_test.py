# SPDX-License-Identifier: GPL-2.0-or-later
"""The power-cut model on small traces written as strace writes them: what it lets a cut lose,
and what a flush makes durable. A model that allows too little would pass every scenario."""
import os
import tempfile
import unittest

from fs_model import Model, Unmodelled
from syscall_trace import read_trace
from tree_files import snapshot

ROOT = "/tmp/powercut-model"


def hexed(text):
    return "".join(f"\\x{b:02x}" for b in text.encode())


def fd(number, path):
    return f"{number}<{hexed(path)}>"


def lines(*calls):
    """Trace lines of process 7 for (call, result) pairs, paths relative to ROOT."""
    return "".join(f"7 {call} = {result}\n" for call, result in calls)


def opened(number, name, flags="O_WRONLY|O_CREAT|O_TRUNC"):
    return (f'openat(AT_FDCWD<{hexed(ROOT)}>, "{hexed(name)}", {flags}, 0666)',
            fd(number, f"{ROOT}/{name}"))


def written(number, name, data, offset=0):
    return (f'pwrite64({fd(number, f"{ROOT}/{name}")}, "{hexed(data)}", {len(data)}, {offset})',
            len(data))


def flushed(number, path):
    return f"fsync({fd(number, path)})", 0


def renamed(old, new):
    return f'rename("{hexed(old)}", "{hexed(new)}")', 0


def directory_opened(number):
    return (f'openat(AT_FDCWD<{hexed(ROOT)}>, "{hexed(".")}", O_RDONLY|O_DIRECTORY)',
            fd(number, ROOT))


class ModelTest(unittest.TestCase):
    def model_after(self, *calls, files=None, drop=None):
        """The model of a tree holding `files` ({name: text}) after the calls."""
        with tempfile.TemporaryDirectory() as setup:
            for name, text in (files or {}).items():
                with open(os.path.join(setup, name), "w", encoding="ascii") as f:
                    f.write(text)
            tree = snapshot(setup)
            trace = os.path.join(setup, "trace")
            with open(trace, "w", encoding="ascii") as f:
                f.write(lines(*calls))
            model = Model(ROOT, tree, drop)  # the trace's paths, not the setup's copy's
            for call in read_trace(trace):
                model.step(call)
            return model

    @staticmethod
    def files(model):
        """Each state as {name: bytes}."""
        return {tuple(sorted((name, data) for _, name, _, _, data in state))
                for state, _ in model.crash_states()}

    def test_unflushed_data_is_lost_kept_or_torn(self):
        data = "x" * 1100
        model = self.model_after(opened(3, "A"), written(3, "A", data),
                                 flushed(3, f"{ROOT}/A"), written(3, "A", "yz", 1100),
                                 directory_opened(4), flushed(4, ROOT))
        contents = {dict(state)["A"] for state in self.files(model)}
        self.assertEqual(contents, {data.encode(), data.encode() + b"\0\0",
                                    data.encode() + b"yz"})
        model = self.model_after(opened(3, "A"), written(3, "A", data), directory_opened(4),
                                 flushed(4, ROOT))
        contents = {dict(state)["A"] for state in self.files(model)}
        self.assertEqual(contents, {b"", data[:512].encode(), data[:1024].encode(),
                                    bytes(1100), data.encode()})

    def test_directory_changes_in_any_ordered_subset(self):
        model = self.model_after(renamed("B", "C"), renamed("D", "E"), renamed("F", "G"),
                                 files={"B": "b", "D": "d", "F": "f"})
        names = {tuple(name for name, _ in state) for state in self.files(model)}
        self.assertEqual(len(names), 8)
        self.assertIn(("B", "D", "G"), names)  # the last change alone
        # A rename kept without the creation of its source does nothing.
        model = self.model_after(opened(3, "N"), flushed(3, f"{ROOT}/N"), renamed("N", "A"))
        names = {tuple(name for name, _ in state) for state in self.files(model)}
        self.assertEqual(names, {(), ("N",), ("A",)})

    def test_a_directory_flush_makes_its_changes_durable(self):
        calls = [opened(3, "N"), flushed(3, f"{ROOT}/N"), renamed("N", "A"),
                 directory_opened(4), flushed(4, ROOT)]
        self.assertEqual(self.files(self.model_after(*calls)), {(("A", b""),)})
        dropped = self.model_after(*calls, drop=(".", None, 1))
        self.assertEqual(len(self.files(dropped)), 3)
        self.assertTrue(dropped.dropped)

    def test_unknown_calls_on_the_tree_are_refused(self):
        with self.assertRaises(Unmodelled):
            self.model_after(opened(3, "A"), (f"fallocate({fd(3, f'{ROOT}/A')}, 0, 0, 4096)", 0))


if __name__ == "__main__":
    unittest.main()
