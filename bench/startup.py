#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of the program against two references.

Runs three programs side by side (A B C A B C ...), each to its first complete paint and to its
exit after closing at once, under the offscreen platform and under a private Xvfb: the program, a
minimal Qt Widgets window, and the floor that the first page's texts set (the minimal window
drawing those texts alone, in their fonts). The start-up is set against that floor, the memory
against the minimal window. Prints rows of the table of scripts/bench.sh: measure, program,
reference, ratio (the median of the runs' own ratios), target, met.
usage: startup.py BUILD_BIN_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 11
WORK = tempfile.TemporaryDirectory()  # removed when the script ends
TEXTS = os.path.join(WORK.name, "texts.tsv")
PROGRAMS = {"program": [f"{BIN}/bench_startup_app"], "minimal": [f"{BIN}/bench_startup_minimal"],
            "texts": [f"{BIN}/bench_startup_texts", TEXTS],
            "tabla": [f"{BIN}/bench_startup_app", "--tabla"]}


def run_once(path, env):
    start = time.perf_counter()
    proc = subprocess.Popen(path, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    line = proc.stdout.readline()
    painted = time.perf_counter() - start
    _, status, usage = os.wait4(proc.pid, 0)
    exited = time.perf_counter() - start
    proc.stdout.close()
    if line.strip() != b"painted" or status != 0:
        raise SystemExit(f"{path} did not paint and exit cleanly")
    return painted, exited, usage.ru_maxrss  # kilobytes


def write_texts(env):
    """The texts of the program's first paint, for the floor program to draw."""
    out = subprocess.run([f"{BIN}/bench_startup_app", "--texts"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, env=env, check=True).stdout
    with open(TEXTS, "wb") as f:
        f.write(out.replace(b"painted\n", b""))


def measure(platform, env):
    write_texts(env)
    samples = {name: [] for name in PROGRAMS}
    for _ in range(RUNS):
        for name, path in PROGRAMS.items():  # A B C A B C: all see the same machine state
            samples[name].append(run_once(path, env))
    med = {name: [statistics.median(col) for col in zip(*rows)] for name, rows in samples.items()}
    p, m, t = med["program"], med["minimal"], med["texts"]

    # A ratio is the median of the runs' own ratios: each run is set against the reference run
    # beside it, so that a slow spell of the machine weighs on both sides of one ratio.
    def against(name, reference, k):
        return statistics.median(a[k] / b[k] for a, b in zip(samples[name], samples[reference]))

    start = against("program", "texts", 0)
    memory = p[2] - m[2]
    if platform == "Xvfb":
        start_target, start_met = "at most 1.25 x", "met" if start <= 1.25 else "MISSED"
    else:
        start_target, start_met = "", ""
    print(f"| start-up to first paint, {platform} ({RUNS} runs each), against the texts alone "
          f"| {p[0] * 1000:.0f} ms | {t[0] * 1000:.0f} ms | {start:.2f} x | {start_target} "
          f"| {start_met} |")
    print(f"| the first page's texts alone, against the minimal window, {platform} "
          f"| {t[0] * 1000:.0f} ms | {m[0] * 1000:.0f} ms | {against('texts', 'minimal', 0):.2f} x "
          f"| | |")
    print(f"| start-up to exit after closing at once, against the minimal window, {platform} "
          f"| {p[1] * 1000:.0f} ms | {m[1] * 1000:.0f} ms | {against('program', 'minimal', 1):.2f} x "
          f"| | |")
    print(f"| tabla: start-up to first paint of the strapping table's window, against the minimal "
          f"window, {platform} | {med['tabla'][0] * 1000:.0f} ms | {m[0] * 1000:.0f} ms "
          f"| {against('tabla', 'minimal', 0):.2f} x | | |")
    print(f"| peak resident memory, against the minimal window, {platform} | {p[2] / 1024:.1f} MB "
          f"| {m[2] / 1024:.1f} MB | +{memory / 1024:.1f} MB | at most +10 MB "
          f"| {'met' if memory <= 10 * 1024 else 'MISSED'} |")


def main():
    base = dict(os.environ)
    base.setdefault("XDG_RUNTIME_DIR", "/tmp")
    # The table's window starts on its default tank, whatever the user's own settings hold.
    base["XDG_CONFIG_HOME"] = WORK.name
    measure("offscreen", dict(base, QT_QPA_PLATFORM="offscreen"))
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten",
                             "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        display = xvfb.stdout.readline().decode().strip()
        env = dict(base, DISPLAY=f":{display}")
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        measure("Xvfb", env)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
