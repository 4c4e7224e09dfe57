#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole process of the `volumen` command against the same program printing its version;
`varilla` refusing a step far too fine for the stick of a large tilted tank; and `calibrar`
fitting a tank to a water fill.

Both run in turn (A B A B ...), 41 times each; the ratio is the median of each pair's own ratio.
A command that loaded a window would show here. Prints a row of the table of scripts/bench.sh.
usage: commands.py PROGRAM [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAM = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 41
ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}


def timed(arguments, status=0):
    start = time.perf_counter()
    done = subprocess.run([PROGRAM, *arguments], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, env=ENV)
    if done.returncode != status:
        sys.exit(f"{' '.join(arguments)}: exit {done.returncode}, not {status}")
    return time.perf_counter() - start


pairs = [(timed(["volumen", "-l", "1", "-d", "140", "-a", "70"]), timed(["--version"]))
         for _ in range(RUNS)]
command = statistics.median(a for a, _ in pairs)
version = statistics.median(b for _, b in pairs)
ratio = statistics.median(a / b for a, b in pairs)
met = "met" if ratio <= 1.1 else "MISSED"
print(f"| volumen: the whole process, against printing --version ({RUNS} runs each) "
      f"| {command * 1000:.1f} ms | {version * 1000:.1f} ms | {ratio:.2f} x | at most 1.1 x | {met} |")

# Marks 0.03 mm apart: 58,000 of them, each found by the tank's inverse.
refusal = statistics.median(
    timed(["varilla", "-l", "6", "-d", "250", "-f", "klopper", "-i", "1.5", "--punto", "5",
           "--cada", "0.5", "-o", os.path.join(tempfile.gettempdir(), "nunca.pdf")], status=2) for _ in range(5))
met = "met" if refusal < 1 else "MISSED"
print(f"| varilla: a step too fine for a 6 m x 250 cm tilted Klöpper stick, refused "
      f"| {refusal * 1000:.1f} ms | | | < 1000 ms | {met} |")

# A water fill of a tilted Klöpper tank, 40 readings, its length, diameter and slope unknown: a
# person at the window waits for it.
FILL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "calibration",
                    "klopper-3.05m-190cm-i1.5-punto2.5.csv")
fit = statistics.median(
    timed(["calibrar", "-m", FILL, "-f", "klopper", "--punto", "2.5"]) for _ in range(9))
met = "met" if fit < 1 else "MISSED"
print(f"| calibrar: a tilted Klöpper tank from 40 readings, 3 measures unknown "
      f"| {fit * 1000:.0f} ms | | | < 1000 ms | {met} |")
