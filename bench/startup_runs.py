#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times start-ups against a floor, the cases taking turns (one run of each case per round, so
that a change of the machine's load falls on all of them alike): the wall time from the start of
the process to its first frame on the screen (the programs write a byte to the descriptor named by
PALINOR_STARTUP_FRAME_FD then, and end themselves; one that writes none is timed to its end), its
CPU time and its peak memory (max RSS). Prints the medians and means and every case's ratios to
the floor; with --max-ratio, fails when a median time or memory ratio is above it.

  startup_runs.py --runs 31 --warmup 3 --floor minimal \\
      --case minimal '/path/minimal' --case palinor '/path/palinor' --case palinor+file '...'

A case's command is split as a shell would (shlex) but runs without a shell. --fresh PATH names a
file (or folder) removed before every run (the options file a start with a file writes, so that every start
is a first one). --target NAME RATIO
names the ratio a case is meant to stay under (shown, not enforced). --phases K runs each case
other than the floor K more times with PALINOR_STARTUP_T0 set and prints the median time of each
phase its start-up trace (PALINOR_STARTUP_TRACE) reports.
"""

import argparse
import os
import re
import shlex
import shutil
import signal
import statistics
import sys
import threading
import time

TIMEOUT_S = 60
FRAME_FD = 3


FRESH = []


def run_once(argv, env, capture=False):
    """One start: (wall ms, cpu ms, max RSS KB, stderr text or None). Fails on a bad exit."""
    for path in FRESH:
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        elif os.path.lexists(path):
            os.remove(path)
    read_fd = None
    # The program writes a byte to descriptor 3 once its first frame is on the screen: that is
    # when the start ends, before the process does (its own ending, which the kernel may make
    # wait, is no part of the start).
    frame_read, frame_write = os.pipe()
    file_actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
                    (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
                    (os.POSIX_SPAWN_DUP2, frame_write, FRAME_FD)]
    if capture:
        read_fd, write_fd = os.pipe()
        file_actions.append((os.POSIX_SPAWN_DUP2, write_fd, 2))
    else:
        file_actions.append((os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0))
    start = time.perf_counter_ns()
    if capture:
        env = dict(env, PALINOR_STARTUP_T0=str(time.time_ns()))
    env = dict(env, PALINOR_STARTUP_FRAME_FD=str(FRAME_FD))
    pid = os.posix_spawnp(argv[0], argv, env, file_actions=file_actions)
    os.close(frame_write)
    framed = []
    frame_reader = threading.Thread(
        target=lambda: framed.append(time.perf_counter_ns()) if os.read(frame_read, 1) else None)
    frame_reader.start()
    chunks = []
    if capture:
        os.close(write_fd)
        reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(read_fd, 1 << 16), b"")))
        reader.start()
    timer = threading.Timer(TIMEOUT_S, lambda: os.kill(pid, signal.SIGKILL))
    timer.start()
    _, status, usage = os.wait4(pid, 0)
    end = time.perf_counter_ns()
    timer.cancel()
    frame_reader.join()
    os.close(frame_read)
    # A program that does not tell its first frame is timed to its end.
    if framed:
        end = framed[0]
    if capture:
        reader.join()
        os.close(read_fd)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{shlex.join(argv)} ended with {code} (a start that shows no frame is no measurement)")
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1000
    return (end - start) / 1e6, cpu_ms, usage.ru_maxrss, b"".join(chunks).decode(errors="replace") if capture else None


def phases_of(text):
    """The trace's lines "palinor-startup <ms> ms  <phase>", in order."""
    found = []
    for line in text.splitlines():
        m = re.match(r"palinor-startup\s+([0-9.]+) ms\s+(.*)$", line)
        if m:
            found.append((m.group(2).strip(), float(m.group(1))))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--case", nargs=2, action="append", metavar=("NAME", "COMMAND"), required=True)
    parser.add_argument("--target", nargs=2, action="append", default=[], metavar=("NAME", "RATIO"))
    parser.add_argument("--max-ratio", type=float)
    parser.add_argument("--phases", type=int, default=0)
    parser.add_argument("--title", default="")
    parser.add_argument("--fresh", action="append", default=[])
    args = parser.parse_args()
    FRESH.extend(args.fresh)

    cases = [(name, shlex.split(command)) for name, command in args.case]
    names = [name for name, _ in cases]
    if args.floor not in names:
        sys.exit(f"the floor {args.floor} is not a case")
    targets = {name: float(ratio) for name, ratio in args.target}
    env = dict(os.environ)

    for _ in range(args.warmup):
        for _, argv in cases:
            run_once(argv, env)
    samples = {name: [] for name in names}
    for _ in range(args.runs):
        for name, argv in cases:
            samples[name].append(run_once(argv, env)[:3])

    def stat(name, index, fn):
        return fn([s[index] for s in samples[name]])

    load = os.getloadavg()[0]
    print(f"== {args.title}start-up to the first frame: {args.runs} alternating runs of each case "
          f"({args.warmup} warm-up rounds), load {load:.2f}")
    print(f"{'case':<16} {'median ms':>10} {'mean ms':>16} {'cpu ms':>8} {'peak KB':>9}")
    for name in names:
        print(f"{name:<16} {stat(name, 0, statistics.median):10.1f} "
              f"{stat(name, 0, statistics.mean):8.1f} ± {stat(name, 0, statistics.stdev):5.1f} "
              f"{stat(name, 1, statistics.median):8.1f} {stat(name, 2, statistics.median):9.0f}")
    print(f"ratios to {args.floor} (medians; the mean in brackets):")
    failed = []
    floor = {i: (stat(args.floor, i, statistics.median), stat(args.floor, i, statistics.mean)) for i in (0, 1, 2)}
    for name in names:
        if name == args.floor:
            continue
        time_ratio = stat(name, 0, statistics.median) / floor[0][0]
        mean_ratio = stat(name, 0, statistics.mean) / floor[0][1]
        cpu_ratio = stat(name, 1, statistics.median) / floor[1][0]
        memory_ratio = stat(name, 2, statistics.median) / floor[2][0]
        line = (f"  {name:<14} time {time_ratio:5.2f} ({mean_ratio:4.2f})  cpu {cpu_ratio:5.2f}  "
                f"memory {memory_ratio:5.2f}")
        if name in targets:
            line += f"  target time {targets[name]:.2f}: {'met' if time_ratio <= targets[name] else 'MISSED'}"
        print(line)
        if args.max_ratio is not None:
            for what, ratio in (("time", time_ratio), ("memory", memory_ratio)):
                if ratio > args.max_ratio:
                    failed.append(f"{name} {what} {ratio:.2f} > {args.max_ratio:.2f}")

    if args.phases > 0:
        for name, argv in cases:
            if name == args.floor:
                continue
            table = {}
            order = []
            for _ in range(args.phases):
                for phase, ms in phases_of(run_once(argv, env, capture=True)[3]):
                    if phase not in table:
                        order.append(phase)
                    table.setdefault(phase, []).append(ms)
            print(f"phases of {name} (ms since the process was started, median of {args.phases}):")
            previous = 0.0
            for phase in order:
                at = statistics.median(table[phase])
                print(f"  {phase:<20} {at:8.2f}  (+{at - previous:6.2f})")
                previous = at

    if failed:
        print("FAILED: " + "; ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
