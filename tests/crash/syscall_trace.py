# SPDX-License-Identifier: GPL-2.0-or-later
"""Runs a program under strace and reads back the system calls that touch files.

The trace is written with -f (every thread), -y (the path behind each descriptor), -xx (every
string as \\xHH escapes, so no byte of a name or of written data can be mistaken for syntax)
and a string length large enough for every write the game makes."""
import dataclasses
import re
import subprocess

# Every call that opens, writes, sizes, flushes or names a file, and those that copy or move a
# descriptor; the model refuses any of them it does not know on a file it follows.
TRACED = ("open,openat,openat2,creat,close,dup,dup2,dup3,fcntl,lseek,write,pwrite64,writev,"
          "pwritev,pwritev2,ftruncate,truncate,fallocate,copy_file_range,sendfile,splice,"
          "fsync,fdatasync,sync,syncfs,sync_file_range,rename,renameat,renameat2,link,linkat,"
          "unlink,unlinkat,mkdir,mkdirat,rmdir,symlink,symlinkat,mknod,mknodat")
LONGEST_STRING = 1 << 22


@dataclasses.dataclass
class Call:
    name: str
    args: list
    result: int
    result_path: str  # the path -y shows for a returned descriptor, or None
    text: str  # the line as strace wrote it, for reports


def run_traced(command, cwd, log, env):
    """Runs `command` in `cwd` under strace, the calls into `log`; returns its exit status."""
    strace = ["strace", "-f", "-qq", "-y", "-xx", "-s", str(LONGEST_STRING), "-o", str(log),
              "-e", "trace=" + TRACED]
    return subprocess.run(strace + command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode


def decode(escaped):
    """The bytes of a \\xHH-escaped string as -xx writes it."""
    return bytes.fromhex(escaped.replace("\\x", ""))


_LINE = re.compile(r"^(\d+) +(\w+)\((.*)\) += (.*)$")
_UNFINISHED = re.compile(r"^(\d+) +(.*) <unfinished \.\.\.>$")
_RESUMED = re.compile(r"^(\d+) +<\.\.\. (\w+) resumed>(.*)$")
_RESULT = re.compile(r"^(-?\d+|0x[0-9a-f]+)(?:<((?:\\x[0-9a-f]{2})*)>)?(.*)$")
_ANNOTATED = re.compile(r"^(-?\d+|AT_FDCWD)<((?:\\x[0-9a-f]{2})*)>$")


def split_args(text):
    """The top-level arguments of a call: commas inside brackets and braces do not split."""
    args, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "[{(":
            depth += 1
        elif c in "]})":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:i].strip())
            start = i + 1
    if text.strip():
        args.append(text[start:].strip())
    return args


def string_arg(arg):
    """The bytes of a string argument; a string strace cut short is refused."""
    if not (arg.startswith('"') and arg.endswith('"')):
        raise ValueError(f"not a whole string: {arg[:60]}")
    return decode(arg[1:-1])


def annotated(arg):
    """A descriptor argument as (number or 'AT_FDCWD', path) from its -y annotation."""
    m = _ANNOTATED.match(arg)
    if not m:
        return (int(arg) if arg.lstrip("-").isdigit() else arg), None
    number = m.group(1)
    return (number if number == "AT_FDCWD" else int(number)), decode(m.group(2)).decode(
        "utf-8", "surrogateescape")


def read_trace(path):
    """The calls of a trace in the order they returned, a call cut in two by another thread's
    joined again."""
    calls, pending = [], {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            line = line.rstrip("\n")
            m = _UNFINISHED.match(line)
            if m:
                pending[m.group(1)] = m.group(2)
                continue
            m = _RESUMED.match(line)
            if m:
                line = f"{m.group(1)} {pending.pop(m.group(1))}{m.group(3)}"
            m = _LINE.match(line)
            if not m:
                continue  # signals, exits
            result = _RESULT.match(m.group(4))
            if not result:
                continue  # a call the process did not return from ("= ?")
            value = result.group(1)
            path = result.group(2)
            calls.append(Call(
                name=m.group(2), args=split_args(m.group(3)),
                result=int(value, 16) if value.startswith("0x") else int(value),
                result_path=None if path is None else decode(path).decode(
                    "utf-8", "surrogateescape"),
                text=line))
    return calls
