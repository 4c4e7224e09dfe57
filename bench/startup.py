#!/usr/bin/env python3
"""Start-up time and peak memory of the program against a minimal Qt Widgets window.

Runs them side by side (A B C A B C ...), each to its first complete paint and to its exit after
closing at once, under the offscreen platform and under a private Xvfb. The third is the floor that
the first page's texts set: the minimal window drawing those texts alone, in their fonts. Prints
rows of the table of scripts/bench.sh: measure, program, minimal window, ratio (the median of the
pairs' own ratios), target, met.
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
            "texts": [f"{BIN}/bench_startup_texts", TEXTS]}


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

    # The ratio is the median of the runs' own ratios: each program run is set against the minimal
    # run beside it, so that a slow spell of the machine weighs on both sides of one ratio.
    def against_minimal(name, k):
        return statistics.median(a[k] / b[k] for a, b in zip(samples[name], samples["minimal"]))

    ratio_texts = against_minimal("texts", 0)
    ratio = [against_minimal("program", k) for k in range(2)]
    met = ["met" if ratio[0] <= 1.3 else "MISSED", "met" if p[2] - m[2] <= 8 * 1024 else "MISSED"]
    print(f"| start-up to first paint, {platform} ({RUNS} runs each) | {p[0] * 1000:.0f} ms "
          f"| {m[0] * 1000:.0f} ms | {ratio[0]:.2f} x | at most 1.3 x | {met[0]} |")
    print(f"| the first page's texts alone in the minimal window, to first paint, {platform} "
          f"| {t[0] * 1000:.0f} ms | {m[0] * 1000:.0f} ms | {ratio_texts:.2f} x | | |")
    print(f"| start-up to exit after closing at once, {platform} | {p[1] * 1000:.0f} ms "
          f"| {m[1] * 1000:.0f} ms | {ratio[1]:.2f} x | | |")
    print(f"| peak resident memory, {platform} | {p[2] / 1024:.1f} MB | {m[2] / 1024:.1f} MB "
          f"| +{(p[2] - m[2]) / 1024:.1f} MB | at most +8 MB | {met[1]} |")


def main():
    base = dict(os.environ)
    base.setdefault("XDG_RUNTIME_DIR", "/tmp")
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
