# SPDX-License-Identifier: GPL-2.0-or-later
"""A model of one directory tree under the weak POSIX persistence rules, driven by the system
calls of a trace, that lists the states a power cut may leave after each call.

- Files are inodes. Data written to an inode since its last fsync/fdatasync may be lost, kept
  or torn: the writes land in their order, the last one landed possibly in part (a prefix of
  it to a sector boundary, or only the room it takes, as zero bytes).
- Directory changes (create, link, unlink, rename) since the directory's last fsync may be
  lost or kept, in any subset that keeps their order; each kept change acts on names as the
  call did (a rename whose source is missing does nothing).
- sync and syncfs make everything durable.
A state lists, per directory, its names: a file (an inode and the bytes it holds) or a
symbolic link (left as the setup made it; nothing here makes one)."""
import itertools
import os

from syscall_trace import annotated, string_arg

SECTOR = 512
# At most this many tear points a write: the first, the last and ones evenly between.
MOST_TEARS = 8
# Every subset of a directory's pending changes up to this many; beyond it, every prefix and
# every prefix with one change left out (the count would double with each change).
MOST_SUBSET_CHANGES = 12

# Calls that change names or sizes by path, and calls that write through a descriptor, that the
# model does not follow: refused where they touch the tree.
NAMING_CALLS = {"truncate", "mkdir", "mkdirat", "rmdir", "symlink", "symlinkat", "mknod",
                "mknodat"}
WRITING_CALLS = {"writev", "pwritev", "pwritev2", "fallocate", "copy_file_range", "sendfile",
                 "splice", "sync_file_range"}


class Unmodelled(Exception):
    """A call on a followed file that the model does not know."""


def apply_data(content, op):
    if op[0] == "trunc":
        return content[:op[1]].ljust(op[1], b"\0")
    _, offset, data = op
    grown = content.ljust(offset, b"\0")
    return grown[:offset] + data + grown[offset + len(data):]


def torn_writes(content, op):
    """What a write cut short may leave: a prefix up to a sector boundary, or its room alone."""
    _, offset, data = op
    room = apply_data(content, ("write", offset, content[offset:offset + len(data)]
                                .ljust(len(data), b"\0")))
    cuts = [b - offset for b in range((offset // SECTOR + 1) * SECTOR, offset + len(data), SECTOR)]
    if len(cuts) > MOST_TEARS:
        cuts = [cuts[i * (len(cuts) - 1) // (MOST_TEARS - 1)] for i in range(MOST_TEARS)]
    return [("as zero bytes", room)] + [
        (f"torn at byte {cut}", apply_data(content, ("write", offset, data[:cut])))
        for cut in cuts]


class Inode:
    def __init__(self, content=b""):
        self.durable = content
        self.pending = []
        self.content = content

    def change(self, op):
        self.pending.append(op)
        self.content = apply_data(self.content, op)

    def flush(self):
        self.durable, self.pending = self.content, []

    def variants(self):
        """(label, bytes) for every content a power cut may leave."""
        count = len(self.pending)
        out, content = [("its writes lost", self.durable)], self.durable
        for i, op in enumerate(self.pending):
            if op[0] == "write":
                out += [(f"write {i + 1} of {count} {label}", torn)
                        for label, torn in torn_writes(content, op)]
            content = apply_data(content, op)
            out.append(("kept" if i + 1 == count else f"writes 1 to {i + 1} of {count} kept",
                        content))
        seen, unique = set(), []
        for label, content in out:
            if content not in seen:
                seen.add(content)
                unique.append((label, content))
        return unique


def apply_change(names, change):
    kind = change[0]
    if kind == "create":
        names[change[1]] = ("file", change[2])
    elif kind == "link":
        if change[1] in names:
            names[change[2]] = names[change[1]]
    elif kind == "unlink":
        names.pop(change[1], None)
    elif kind == "rename":
        if change[1] in names:
            names[change[2]] = names.pop(change[1])


class Directory:
    def __init__(self, names):
        self.durable = dict(names)
        self.names = dict(names)
        self.pending = []

    def change(self, change):
        self.pending.append(change)
        apply_change(self.names, change)

    def flush(self):
        self.durable, self.pending = dict(self.names), []

    def subsets(self):
        """(kept changes' indices, names) for every ordered subset of the pending changes."""
        n = len(self.pending)
        if n <= MOST_SUBSET_CHANGES:
            choices = itertools.chain.from_iterable(
                itertools.combinations(range(n), k) for k in range(n + 1))
        else:
            prefixes = [tuple(range(k)) for k in range(n + 1)]
            choices = prefixes + [p[:i] + p[i + 1:] for p in prefixes for i in range(len(p))]
        seen = set()
        for kept in choices:
            if kept in seen:
                continue
            seen.add(kept)
            names = dict(self.durable)
            for i in kept:
                apply_change(names, self.pending[i])
            yield kept, names


class Model:
    """The tree under `root` as the traced program changed it: `tree` is the setup's
    (directories, {directory: {name: entry}}, {inode: bytes}) as snapshot() reads it."""

    def __init__(self, root, tree, drop=None):
        self.root = os.path.realpath(root)
        # (name, node, k): the k-th flush of a file or directory while `name` names it, or of
        # `node` (node_of), is left out, as if the program did not make it; `dropped` tells
        # whether it was.
        self.drop, self.dropped, self.flushes = drop, False, 0
        directories, names, contents = tree
        self.directories = {d: Directory(names.get(d, {})) for d in directories}
        self.inodes = {ino: Inode(data) for ino, data in contents.items()}
        self.descriptors = {}
        self.cwd = self.root

    # Paths ---------------------------------------------------------------------------------

    def place(self, path, base, follow):
        """(directory, name) of `path` (relative to `base`) inside the tree, following the
        tree's symbolic links when `follow`; None outside it."""
        for _ in range(40):
            full = os.path.join(base, path)
            directory = os.path.relpath(os.path.realpath(os.path.dirname(full)), self.root)
            if directory == ".." or directory.startswith("../"):
                return None
            name = os.path.basename(full)
            if directory not in self.directories:
                raise Unmodelled(f"a directory the setup did not make: {directory}")
            entry = self.directories[directory].names.get(name)
            if not (follow and entry and entry[0] == "symlink"):
                return directory, name
            path, base = entry[1], os.path.join(self.root, directory)
        raise Unmodelled(f"too many links: {path}")

    def at(self, dirfd, path, follow=True):
        """The place of a path argument given with its directory descriptor argument."""
        number, base = annotated(dirfd) if dirfd is not None else ("AT_FDCWD", self.cwd)
        if number == "AT_FDCWD" and base is None:
            base = self.cwd
        return self.place(os.fsdecode(string_arg(path)), base, follow)

    def descriptor(self, arg):
        return self.descriptors.get(annotated(arg)[0])

    def node_of(self, path):
        """("file", inode) of the file `path` (relative to the root) names now, or ("directory",
        path) for a directory; None for neither."""
        path = os.path.normpath(path)
        if path in self.directories:
            return ("directory", path)
        entry = self.directories.get(os.path.dirname(path) or ".", Directory({})).names.get(
            os.path.basename(path))
        return entry if entry and entry[0] == "file" else None

    # Calls ---------------------------------------------------------------------------------

    def open(self, call, dirfd, path, flags):
        place = self.at(dirfd, path)
        if call.result < 0 or place is None:
            return False
        directory, name = place
        if "O_DIRECTORY" in flags or name in ("", ".") or (
                os.path.join(directory, name) in self.directories):
            self.descriptors[call.result] = ("directory", os.path.normpath(
                os.path.join(directory, name)))
            return False
        entry = self.directories[directory].names.get(name)
        changed = False
        if entry is None:
            if "O_CREAT" not in flags:
                raise Unmodelled(f"opened a name the model does not hold: {call.text}")
            ino = ("new", len(self.inodes))
            self.inodes[ino] = Inode()
            self.directories[directory].change(("create", name, ino))
            changed = True
        else:
            ino = entry[1]
            if "O_TRUNC" in flags and self.inodes[ino].content:
                self.inodes[ino].change(("trunc", 0))
                changed = True
        self.descriptors[call.result] = ("file", ino, 0)
        return changed

    def step(self, call):
        """Applies one call; returns whether it may have changed what a power cut leaves."""
        handler = getattr(self, "call_" + call.name, None)
        if handler is not None:
            return bool(handler(call, call.args))
        if call.result < 0:
            return False
        if call.name in NAMING_CALLS and any(
                self.at(None, arg, False) for arg in call.args if arg.startswith('"')):
            raise Unmodelled(call.text)
        if call.name in WRITING_CALLS and any(self.descriptor(arg) for arg in call.args):
            raise Unmodelled(call.text)
        return False

    def call_open(self, call, args):
        return self.open(call, None, args[0], args[1])

    def call_creat(self, call, args):
        return self.open(call, None, args[0], "O_CREAT|O_TRUNC")

    def call_openat(self, call, args):
        return self.open(call, args[0], args[1], args[2])

    call_openat2 = call_openat

    def call_close(self, call, args):
        self.descriptors.pop(annotated(args[0])[0], None)

    def call_dup(self, call, args):
        if call.result >= 0 and self.descriptor(args[0]):
            self.descriptors[call.result] = self.descriptor(args[0])

    call_dup2 = call_dup3 = call_dup

    def call_fcntl(self, call, args):
        if "F_DUPFD" in args[1]:
            self.call_dup(call, args)

    def call_lseek(self, call, args):
        target = self.descriptor(args[0])
        if call.result >= 0 and target and target[0] == "file":
            self.descriptors[annotated(args[0])[0]] = target[:2] + (call.result,)

    def write(self, call, args, offset):
        target = self.descriptor(args[0])
        if call.result < 0 or not target:
            return False
        if target[0] != "file":
            raise Unmodelled(call.text)
        data = string_arg(args[1])[:call.result]
        self.inodes[target[1]].change(("write", offset, data))
        return True

    def call_write(self, call, args):
        target = self.descriptor(args[0])
        offset = target[2] if target and target[0] == "file" else 0
        if self.write(call, args, offset):
            self.descriptors[annotated(args[0])[0]] = target[:2] + (offset + call.result,)
            return True
        return False

    def call_pwrite64(self, call, args):
        return self.write(call, args, int(args[3]))

    def call_ftruncate(self, call, args):
        target = self.descriptor(args[0])
        if call.result < 0 or not target:
            return False
        self.inodes[target[1]].change(("trunc", int(args[1])))
        return True

    def call_fsync(self, call, args):
        target = self.descriptor(args[0])
        if call.result < 0 or not target:
            return False
        if self.drop and target[:2] in (self.drop[1], self.node_of(self.drop[0])):
            self.flushes += 1
            if self.flushes == self.drop[2]:
                self.dropped = True
                return False
        if target[0] == "file":
            self.inodes[target[1]].flush()
        else:
            self.directories[target[1]].flush()
        return True

    call_fdatasync = call_fsync

    def call_sync(self, call, args):
        for node in list(self.inodes.values()) + list(self.directories.values()):
            node.flush()
        return True

    call_syncfs = call_sync

    def change(self, call, change, *places):
        """Records a change of names within one directory of the tree."""
        if call.result < 0 or all(place is None for place in places):
            return False
        if any(place is None or place[0] != places[0][0] for place in places):
            raise Unmodelled(f"a change of names across directories or the tree's edge: "
                             f"{call.text}")
        self.directories[places[0][0]].change((change,) + tuple(p[1] for p in places))
        return True

    def call_rename(self, call, args):
        return self.change(call, "rename", self.at(None, args[0], False),
                           self.at(None, args[1], False))

    def call_renameat(self, call, args):
        if len(args) > 4 and args[4] != "0":
            raise Unmodelled(call.text)  # RENAME_EXCHANGE, RENAME_NOREPLACE
        return self.change(call, "rename", self.at(args[0], args[1], False),
                           self.at(args[2], args[3], False))

    call_renameat2 = call_renameat

    def call_link(self, call, args):
        return self.change(call, "link", self.at(None, args[0], False),
                           self.at(None, args[1], False))

    def call_linkat(self, call, args):
        return self.change(call, "link", self.at(args[0], args[1], "AT_SYMLINK_FOLLOW" in args[4]),
                           self.at(args[2], args[3], False))

    def call_unlink(self, call, args):
        return self.change(call, "unlink", self.at(None, args[0], False))

    def call_unlinkat(self, call, args):
        if "AT_REMOVEDIR" in args[2]:
            raise Unmodelled(call.text)
        return self.change(call, "unlink", self.at(args[0], args[1], False))

    # Crash states --------------------------------------------------------------------------

    def crash_states(self):
        """(state, how) for every state a power cut may leave now. A state is a tuple of
        (directory, name, kind, inode or target, bytes) sorted by place."""
        directories = sorted(self.directories)
        for subsets in itertools.product(*(self.directories[d].subsets() for d in directories)):
            listing = [(d, name, entry) for d, (_, names) in zip(directories, subsets)
                       for name, entry in sorted(names.items())]
            inodes = sorted({entry[1] for _, _, entry in listing if entry[0] == "file"}, key=str)
            lost = ["lost " + " ".join([change[0]] + [os.path.join(d, n) for n in change[1:3]
                                                      if isinstance(n, str)])
                    for d, (kept, _) in zip(directories, subsets)
                    for i, change in enumerate(self.directories[d].pending) if i not in kept]
            for contents in itertools.product(*(self.inodes[i].variants() for i in inodes)):
                data = dict(zip(inodes, contents))
                state = tuple((d, name, entry[0], entry[1],
                               data[entry[1]][1] if entry[0] == "file" else None)
                              for d, name, entry in listing)
                torn = [f"{self.name_of(i, listing)}: {label}" for i, (label, _) in data.items()
                        if self.inodes[i].pending and label != "kept"]
                yield state, "; ".join(lost + torn) or "everything kept"

    @staticmethod
    def name_of(ino, listing):
        return next(os.path.join(d, name) for d, name, entry in listing if entry[1] == ino)
