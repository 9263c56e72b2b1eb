#!/usr/bin/env python3
"""Figures for Glimmerack under Wine, printed, never judged:

- the outline builder on the tree picture (region_bench.exe);
- the time from starting the process to its first visible window, Glimmerack beside a
  minimal program that only shows a window (median of several runs);
- the CPU time (the program's process and the prefix's wineserver) over a while of
  running, Glimmerack (lights at 700 ms, snow on) beside the minimal window running one 10 ms timer.

Usage: bench/perf.py BUILD_DIR [--runs N] [--seconds S]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import Session, wineserver_pid  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except OSError:
        return 0.0


def descendants(root):
    """The process and every process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def startup(exe, runs):
    times = []
    for _ in range(runs):
        began = time.monotonic()
        with Session(exe):
            times.append(time.monotonic() - began)
    return statistics.median(times), times


def cpu(exe, seconds, args=()):
    """CPU seconds a second of the session's own processes and of its prefix's server,
    counting only processes that live through the whole measurement."""
    with Session(exe, args=args) as s:
        time.sleep(2)  # past the start-up
        pids = descendants(s.proc.pid)
        server = wineserver_pid(s.prefix)
        if server:
            pids.append(server)
        before = {p: cpu_seconds(p) for p in pids}
        time.sleep(seconds)
        after = {p: cpu_seconds(p) for p in pids}
        return sum(after[p] - before[p] for p in pids if after[p] >= before[p] > 0) / seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    os.environ.setdefault("WINEPREFIX", os.path.join(build, "wineprefix"))
    os.environ.setdefault("BUILD_DIR", build)
    exe = os.path.join(build, "Glimmerack.exe")
    minimal = os.path.join(build, "bench", "minimal.exe")

    print(subprocess.run(["python3", os.path.join(os.path.dirname(__file__), "..", "tests", "e2e", "harness.py"),
                          "with-display", "--", "wine", os.path.join(build, "bench", "region_bench.exe")],
                         capture_output=True, text=True, env=os.environ).stdout.strip())

    g, g_all = startup(exe, args.runs)
    m, m_all = startup(minimal, args.runs)
    print("start to visible window: Glimmerack median %.2f s, minimal window median %.2f s (ratio %.2f; %d runs each)"
          % (g, m, g / m if m else float("nan"), args.runs))
    print("  Glimmerack runs: " + ", ".join("%.2f" % t for t in g_all))
    print("  minimal runs:    " + ", ".join("%.2f" % t for t in m_all))

    g_cpu = cpu(exe, args.seconds)
    f_cpu = cpu(minimal, args.seconds, args=["10"])
    print("CPU over %.0f s, program and wineserver: Glimmerack %.1f %% of a core, one 10 ms timer %.1f %% (ratio %.2f)"
          % (args.seconds, 100 * g_cpu, 100 * f_cpu, g_cpu / f_cpu if f_cpu else float("nan")))


if __name__ == "__main__":
    main()
