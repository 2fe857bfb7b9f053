#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""powercut.py RIDDLE_REPLAY WORK [--drop-sync NAME[:K]] [--expect-loss] SCENARIO...

Power cuts at every point of a scenario, under the weak POSIX model of fs_model.py. A scenario
(NAME.scenario, see read_scenario) lays out saved games (its .setup, run with bash in a fresh
directory), then runs riddle-replay scripts there under strace. After every call that changes
files, every state a power cut may leave is laid out anew and the game started there
(start.script); the saved games it then holds must be those of one of the scenario's outcomes
(by default: the setup's, "before", and the scenario's whole run's, "after"), both where it was
traced and in a folder of another name (moved before the next start). What a script has
written when it ends is on the disk: at the end of each script, the last outcome alone. A
script whose last command is `kill` ends riddle-replay as a killed program ends, leaving what it
wrote as it went.

--drop-sync NAME[:K]: the K-th (first) fsync or fdatasync of a file or directory while NAME
(relative to the scenario's directory: TAVIQ.CMT, ".") names it, or of the file NAME holds at
the end of the run, is taken as not made: the program as it would be without that flush (it
never looks at what a flush did). TAVIQ2.DAT is the cube file's stage, whatever the stage is
called. --expect-loss: succeed when
some state is not as before or after (and stop at the first). Exits 0 when all is as expected,
1 otherwise (the scenario's files kept under WORK), 77 when strace cannot trace here."""
import argparse
import dataclasses
import os
import re
import shutil
import subprocess
import sys
import tempfile

from fs_model import Model, Unmodelled
from syscall_trace import read_trace, run_traced
from tree_files import canonical, materialise, read_or_empty, snapshot

HERE = os.path.dirname(os.path.abspath(__file__))
SAVED_GAMES = ("TAVIQ1.DAT", "TAVIQ2.DAT")


@dataclasses.dataclass
class Scenario:
    steps: list  # scripts run one after the other, each traced
    setup: str = None  # lays out the files the steps start from
    # Each acceptable end, the one after the whole run last: (setup, scripts) run in a new
    # directory, then the next start.
    outcomes: list = dataclasses.field(default_factory=list)


def read_scenario(name):
    """The scenario NAME.scenario of this folder: lines "setup FILE", "steps SCRIPT...", and
    "outcome SETUP SCRIPT..." for each acceptable end ("-": no setup). Without outcome lines:
    the setup alone ("before") and the setup with all the steps ("after")."""
    scenario = Scenario(steps=[])
    with open(os.path.join(HERE, name + ".scenario"), encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "setup" and len(words) == 2:
                scenario.setup = words[1]
            elif words[0] == "steps" and len(words) > 1:
                scenario.steps = words[1:]
            elif words[0] == "outcome" and len(words) > 1:
                scenario.outcomes.append((None if words[1] == "-" else words[1], words[2:]))
            else:
                raise RuntimeError(f"{name}.scenario: not a line of a scenario: {line.strip()}")
    if not scenario.steps:
        raise RuntimeError(f"{name}.scenario: no steps")
    scenario.outcomes = scenario.outcomes or [(scenario.setup, []),
                                              (scenario.setup, scenario.steps)]
    return scenario


def replay_env():
    env = dict(os.environ)
    # LeakSanitizer cannot run under ptrace.
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    return env


def ending_status(script):
    """The status a script of this folder ends riddle-replay with: a script whose last command
    is `kill` ends it as SIGKILL would (137), leaving what the game wrote as it went."""
    with open(os.path.join(HERE, script), encoding="utf-8") as lines:
        commands = [line.strip() for line in lines if line.strip() and not line.startswith("#")]
    return 137 if commands and commands[-1] == "kill" else 0


def run_replay(replay, script, cwd):
    """Runs a script of this folder in `cwd`; the reason it failed, or None."""
    done = subprocess.run([replay, os.path.join(HERE, script)], cwd=cwd, capture_output=True,
                          text=True, env=replay_env(), timeout=120)
    if done.returncode != ending_status(script):
        return f"{script} ended with {done.returncode}: {done.stdout.strip()} {done.stderr.strip()}"
    boxes = [line for line in done.stdout.splitlines() if line.startswith("box ")]
    return f"{script}: {boxes[0]}" if boxes else None


def saved_games(cwd):
    return tuple(read_or_empty(os.path.join(cwd, name)) for name in SAVED_GAMES)


def readable(text):
    """A trace line with its escaped strings as text, long ones cut."""
    def show(m):
        raw = bytes.fromhex(m.group(0).replace("\\x", ""))
        shown = raw[:40].decode("latin-1")
        shown = "".join(c if c.isprintable() else "." for c in shown)
        return shown + ("..." if len(raw) > 40 else "")
    return re.sub(r"(?:\\x[0-9a-f]{2})+", show, text.split(" ", 1)[1].strip())


class Run:
    def __init__(self, args, name, scenario):
        self.replay, self.name, self.scenario = args.replay, name, scenario
        self.drop = args.drop_sync
        self.work = tempfile.mkdtemp(prefix=f"{name}.", dir=args.work)

    def fail(self, message):
        raise RuntimeError(f"{self.name}: {message} (files kept in {self.work})")

    def lay_out(self, name, setup):
        """A new directory `name` laid out by `setup` (None: left empty)."""
        path = os.path.join(self.work, name)
        os.mkdir(path)
        if setup:
            env = dict(replay_env(), RIDDLE_REPLAY=self.replay, CRASH_TESTS=HERE)
            done = subprocess.run(["bash", "-e", os.path.join(HERE, setup)], cwd=path, env=env,
                                  capture_output=True, text=True)
            if done.returncode != 0:
                self.fail(f"{setup} failed: {done.stderr.strip()}")
        return path

    def outcomes(self):
        """The saved games of each acceptable end, the last one last."""
        found = []
        for i, (setup, scripts) in enumerate(self.scenario.outcomes):
            cwd = self.lay_out(f"outcome{i}", setup)
            for script in scripts + ["start.script"]:
                if (failure := run_replay(self.replay, script, cwd)):
                    self.fail(failure)
            found.append(saved_games(cwd))
        if len(set(found)) < len(found):
            self.fail("two of its outcomes hold the same saved games")
        return found

    def run_steps(self, traced):
        """Runs the steps in `traced` under strace: (script, trace file) for each."""
        traces = []
        for i, script in enumerate(self.scenario.steps):
            traces.append((script, os.path.join(self.work, f"trace{i}.log")))
            status = run_traced([self.replay, os.path.join(HERE, script)], traced,
                                traces[-1][1], replay_env())
            if status != ending_status(script):
                self.fail(f"{script} ended with {status} under strace")
        return traces

    def flush_left_out(self, traced, tree, traces):
        """The model's form of --drop-sync: the calls are followed once through to learn which
        file the name holds at the end."""
        if not self.drop:
            return None
        ending = Model(traced, tree)
        for _, log in traces:
            for call in read_trace(log):
                ending.step(call)
        return self.drop[0], ending.node_of(self.drop[0]), self.drop[1]

    def crash_states(self):
        """{canonical state: (state, how, at the end)} over every point of the traced steps."""
        traced = self.lay_out("traced", self.scenario.setup)
        tree = snapshot(traced)
        self.directories = tree[0]
        traces = self.run_steps(traced)
        model = Model(traced, tree, self.flush_left_out(traced, tree, traces))
        states = {}

        def collect(where, final=False):
            for state, how in model.crash_states():
                key = canonical(state)
                # A state met again at the end of a script is reported from there.
                if key not in states or (final and not states[key][2]):
                    states[key] = [state, f"{where}: {how}", final]

        collect("before the first call")
        points = 0
        for script, log in traces:
            for call in read_trace(log):
                if model.step(call):
                    points += 1
                    collect(f"{script}, after {readable(call.text)}")
            collect(f"at the end of {script}", final=True)
        if self.drop and not model.dropped:
            self.fail(f"no flush {self.drop[1]} of {self.drop[0]} to leave out")
        return states, points

    def check(self, state, number):
        """(where, failure, saved games, copy) of the next start in `state`, laid out in the
        traced directory itself, where a power cut leaves the files and the commit mark names
        them by their full paths, and again in a directory of another name, as when the folder
        is renamed or moved (a stick mounted elsewhere) before the next start. Each is copied to
        a directory of its own (`copy`) for a look when the start does not find an outcome."""
        found = []
        for place, where in (("traced", ""), ("moved", " in a folder moved since")):
            root = os.path.join(self.work, place)
            shutil.rmtree(root, ignore_errors=True)
            materialise(state, self.directories, root)
            failure = run_replay(self.replay, "start.script", root)
            copy = f"state{number}-{place}"
            found.append((where, failure, saved_games(root), copy))
            shutil.copytree(root, os.path.join(self.work, copy), symlinks=True)
        return found


def verdict(outcomes, failure, games, final):
    """Why the saved games the start found are not acceptable, or None."""
    if failure:
        return failure
    if games == outcomes[-1] or (games in outcomes and not final):
        return None
    if games in outcomes:
        return f"the start found outcome {outcomes.index(games)} once the script had ended"
    return "the start found the saved games of no outcome"


def run_scenario(args, name):
    """Returns (states lost, report lines)."""
    run = Run(args, name, read_scenario(name))
    outcomes = run.outcomes()
    states, points = run.crash_states()
    lost = []
    # One state after the other: each is laid out in the one traced directory, and moved.
    for number, (state, how, final) in enumerate(states.values()):
        for where, failure, games, copy in run.check(state, number):
            if (why := verdict(outcomes, failure, games, final)):
                lost.append(f"  {how}\n    -> {why}{where} ({copy})")
                break
        if lost and args.expect_loss:
            break
    lines = [f"{name}: {points} points, {len(states)} distinct states, "
             f"{len(lost)} not as before or after"] + lost[:8] + (
                 [f"  ... and {len(lost) - 8} more"] if len(lost) > 8 else [])
    if not lost:
        shutil.rmtree(run.work)
    return len(lost), lines


def drop_sync(text):
    path, _, k = text.rpartition(":") if ":" in text else (text, "", "1")
    return path, int(k)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
    parser.add_argument("replay")
    parser.add_argument("work")
    parser.add_argument("scenarios", nargs="+", metavar="SCENARIO",
                        help="the name of a .scenario file of this folder")
    parser.add_argument("--drop-sync", type=drop_sync)
    parser.add_argument("--expect-loss", action="store_true")
    args = parser.parse_intermixed_args()
    probe = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True)
    if probe.returncode != 0:
        print("strace cannot trace here")
        return 77
    args.replay = os.path.abspath(args.replay)
    os.makedirs(args.work, exist_ok=True)
    total_lost = 0
    try:
        for name in args.scenarios:
            lost, lines = run_scenario(args, name)
            total_lost += lost
            print("\n".join(lines), flush=True)
    except (RuntimeError, Unmodelled) as error:
        print(error)
        return 1
    if args.expect_loss:
        return 0 if total_lost else 1
    return 1 if total_lost else 0


if __name__ == "__main__":
    sys.exit(main())
