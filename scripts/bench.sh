#!/usr/bin/env bash
# Runs every benchmark of the plain build and prints one table.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "| benchmark | median | target | |"
echo "|---|---|---|---|"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for b in build/bin/bench_*; do
    QT_QPA_PLATFORM=offscreen "$b"
done
