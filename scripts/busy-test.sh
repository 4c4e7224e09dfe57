#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a make target (by default the whole suite, `test`) while every core is kept busy by other
# processes, as on a laptop compiling or playing a video: the suite must not depend on an idle
# machine. The busy processes run at the same priority as the tests and end with this script.
# usage: scripts/busy-test.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

busy=()
stop_busy() {
    ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
    wait 2>/dev/null || true
}
trap stop_busy EXIT

for _ in $(seq "$(nproc)"); do
    # A loop in the shell itself: no program to install, and nothing written anywhere.
    bash -c 'while :; do :; done' &
    busy+=($!)
done
echo "busy-test: ${#busy[@]} busy processes on $(nproc) cores"
make "${@:-test}"
