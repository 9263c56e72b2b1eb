#!/usr/bin/env python3
"""Figures for Glimmerack under Wine, printed, never judged:

- the outline builder on the tree picture (region_bench.exe) and the time of one frame
  of the tree window, compose and blit (frame_bench.exe);
- the size of the exe;
- the time from starting the process to its first visible window, Glimmerack beside a
  minimal program that only shows a window (median of several runs);
- side by side, in rounds that take turns: the floor (a borderless 397 x 519 tool
  window with the tree's three timers, 10, 500 and 700 ms, doing nothing), Glimmerack
  with lights every 700 ms and snow, and with lights every 100 ms and snow: the CPU of
  the program's process and of its wineserver, each as a share of one core and as a
  ratio to the floor's, and the private dirty memory of the program's process;
- the program's private dirty memory before and after it played a melody.

Usage: bench/perf.py BUILD_DIR [--runs N] [--rounds N] [--seconds S] [--exe PATH]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import Session, wait_until, wineserver_pid  # noqa: E402
from e2e_util import DESIGN_PLACE, MELODY, button_centre, kind_of, melody_file, settings_bytes, show_toolbar, \
    wait_window  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except OSError:
        return float("nan")


def private_dirty_mb(pid):
    """Private_Dirty of the process, from smaps_rollup, in MB."""
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Private_Dirty:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def settings(delay, melody=0):
    """A settings file: the design place, lights and snow on, the blink delay, no
    start-up melody unless asked."""
    return {"Glimmerack.ini": settings_bytes(*DESIGN_PLACE, delay=delay, melody=melody)}


def startup(exe, runs):
    times = []
    for _ in range(runs):
        began = time.monotonic()
        with Session(exe):
            times.append(time.monotonic() - began)
    return statistics.median(times), times


def measure(exe, seconds, args=(), files=None):
    """(program CPU, wineserver CPU) as shares of a core over the while, and the
    program's private dirty MB at its end."""
    with Session(exe, args=args, files=files) as s:
        time.sleep(2)  # past the start-up
        pid, server = s.proc.pid, wineserver_pid(s.prefix)
        before = cpu_seconds(pid), cpu_seconds(server) if server else float("nan")
        time.sleep(seconds)
        after = cpu_seconds(pid), cpu_seconds(server) if server else float("nan")
        return (after[0] - before[0]) / seconds, (after[1] - before[1]) / seconds, private_dirty_mb(pid)


def melody_memory(exe):
    """The program's private dirty MB before and after the first melody of its menu."""
    path = melody_file()
    if os.path.exists(path):
        os.remove(path)
    with Session(exe, files=settings(700)) as s:
        tree = wait_window(s, "tree")
        time.sleep(3)
        before = private_dirty_mb(s.proc.pid)
        toolbar = show_toolbar(s, tree)
        s.click(*button_centre(toolbar, MELODY))
        wait_until(lambda: [w for w in s.windows() if kind_of(w) is None and w.height > 150], 10, what="the melody menu")
        s.key("Down", "Return")
        wait_until(lambda: os.path.exists(path), 15, what="the melody file")
        time.sleep(3)
        return before, private_dirty_mb(s.proc.pid)


def bench_exe(build, name):
    out = subprocess.run(["python3", os.path.join(os.path.dirname(__file__), "..", "tests", "e2e", "harness.py"),
                          "with-display", "--", "wine", os.path.join(build, "bench", name)],
                         capture_output=True, text=True, env=os.environ)
    return out.stdout.strip() or ("%s printed nothing: %s" % (name, out.stderr.strip()[-300:]))


def ranges(values):
    return "%.2f (%.2f-%.2f)" % (statistics.median(values), min(values), max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=5, help="start-up runs of each program")
    parser.add_argument("--rounds", type=int, default=3, help="rounds of the side-by-side CPU figures")
    parser.add_argument("--seconds", type=float, default=25, help="length of one CPU measurement")
    parser.add_argument("--exe", help="measure this Glimmerack.exe instead of the build's")
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    os.environ.setdefault("WINEPREFIX", os.path.join(build, "wineprefix"))
    os.environ.setdefault("BUILD_DIR", build)
    if os.path.isdir(os.path.join(build, "wine-home")):
        os.environ.setdefault("HOME", os.path.join(build, "wine-home"))  # the null sound device
    exe = os.path.abspath(args.exe or os.path.join(build, "Glimmerack.exe"))
    minimal = os.path.join(build, "bench", "minimal.exe")

    print(bench_exe(build, "region_bench.exe"))
    print(bench_exe(build, "frame_bench.exe"))
    debug = exe + ".debug"
    print("exe: %s %.2f MB%s" % (os.path.basename(exe), os.path.getsize(exe) / 2**20,
                                 " (debug information apart: %.2f MB)" % (os.path.getsize(debug) / 2**20)
                                 if os.path.exists(debug) else ""))

    g, g_all = startup(exe, args.runs)
    m, m_all = startup(minimal, args.runs)
    print("start to visible window: Glimmerack median %.2f s, minimal window median %.2f s (ratio %.2f; %d runs each)"
          % (g, m, g / m if m else float("nan"), args.runs))
    print("  Glimmerack runs: " + ", ".join("%.2f" % t for t in g_all))
    print("  minimal runs:    " + ", ".join("%.2f" % t for t in m_all))

    subjects = [("floor (3 idle timers)", minimal, ["tree"], None),
                ("lights 700 ms + snow", exe, [], settings(700)),
                ("lights 100 ms + snow", exe, [], settings(100))]
    results = {name: [] for name, *_ in subjects}
    for _ in range(args.rounds):
        for name, program, program_args, files in subjects:
            results[name].append(measure(program, args.seconds, program_args, files))
    print("CPU, %% of one core over %.0f s, %d rounds (median, range); ratio to the floor's in the same round:"
          % (args.seconds, args.rounds))
    print("  %-22s %-20s %-20s %-20s %-12s %s" % ("", "program", "wineserver", "both", "ratio both",
                                                 "private dirty MB"))
    floor = results[subjects[0][0]]
    for name, *_ in subjects:
        rows = results[name]
        prog = [100 * r[0] for r in rows]
        server = [100 * r[1] for r in rows]
        both = [100 * (r[0] + r[1]) for r in rows]
        ratio = [(r[0] + r[1]) / (f[0] + f[1]) for r, f in zip(rows, floor)]
        print("  %-22s %-20s %-20s %-20s %-12s %s" % (name, ranges(prog), ranges(server), ranges(both),
                                                     ranges(ratio), ranges([r[2] for r in rows])))

    before, after = melody_memory(exe)
    print("private dirty memory of the program: %.1f MB before a melody, %.1f MB after (floor %.1f MB)"
          % (before, after, statistics.median(r[2] for r in floor)))


if __name__ == "__main__":
    main()
