# SPDX-License-Identifier: GPL-2.0-or-later
"""A directory tree read into the model's form, and a crash state laid out as a tree again."""
import os
import stat


def snapshot(root):
    """(directories, {directory: {name: entry}}, {inode: bytes}) of the tree under `root`:
    directories relative to it ("." itself), an entry ("file", inode) or ("symlink", target).
    Names of one file share its inode."""
    directories, names, contents, inodes = [], {}, {}, {}
    for path, subdirectories, files in os.walk(root):
        directory = os.path.relpath(path, root)
        directories.append(directory)
        entries = names.setdefault(directory, {})
        for name in subdirectories + files:
            full = os.path.join(path, name)
            info = os.lstat(full)
            if stat.S_ISLNK(info.st_mode):
                entries[name] = ("symlink", os.readlink(full))
            elif stat.S_ISREG(info.st_mode):
                inode = inodes.setdefault((info.st_dev, info.st_ino), ("setup", len(inodes)))
                with open(full, "rb") as f:
                    contents[inode] = f.read()
                entries[name] = ("file", inode)
            elif not stat.S_ISDIR(info.st_mode):
                raise ValueError(f"{full}: neither a file, a link nor a directory")
    return directories, names, contents


def canonical(state):
    """The state with its inodes numbered in order of their first name, so that two states
    equal but for the model's inode names compare equal."""
    numbers = {}
    return tuple((d, name, kind,
                  numbers.setdefault(ref, len(numbers)) if kind == "file" else ref, data)
                 for d, name, kind, ref, data in state)


def materialise(state, directories, root):
    """Lays out `state` (fs_model's form) under the new directory `root`; names of one inode
    become hard links of one file."""
    for directory in sorted(directories):
        os.makedirs(os.path.join(root, directory), exist_ok=True)
    written = {}
    for directory, name, kind, ref, data in state:
        path = os.path.join(root, directory, name)
        if kind == "symlink":
            os.symlink(ref, path)
        elif ref in written:
            os.link(written[ref], path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            written[ref] = path


def read_or_empty(path):
    """A file's bytes; a missing file reads as empty, as the game reads it."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""
