#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of the plain build and prints one table.
set -euo pipefail
cd "$(dirname "$0")/.."
# Medians; a reference is measured side by side with the figure beside it (A B A B ...): the pixel
# copies that a drag move cannot avoid, or a minimal Qt Widgets window of the same size.
echo "| measure | program | reference | ratio | target | |"
echo "|---|---|---|---|---|---|"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for b in build/bin/bench_*; do
    case "$b" in */bench_startup_*) continue ;; esac # timed by startup.py below
    QT_QPA_PLATFORM=offscreen "$b"
done

# Instructions per drag move, counted by callgrind (counts only: valgrind computes long double at
# double precision, so no result is checked there).
if command -v valgrind >/dev/null; then
    count() {
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            build/bin/bench_drag "$1" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    }
    none=$(count --none)
    once=$(count --once)
    twice=$(count --twice)
    moves=200 # the sweep of bench_drag.cpp
    per="main window: instructions per changing drag move"
    echo "| $per, first sweep (callgrind) | $(((once - none) / moves)) | | | | |"
    echo "| $per, sweep again (callgrind) | $(((twice - once) / moves)) | | | | |"
fi

# Start-up and memory against a minimal Qt Widgets window, side by side (A B A B ...).
python3 bench/startup.py build/bin 21
# The volumen command's whole process against the same program printing its version.
python3 bench/commands.py build/bin/nivel-deposito
