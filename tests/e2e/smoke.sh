#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server: it opens its window and Alt+S ends it with exit code 0.
# usage: smoke.sh PROGRAM
source "$(dirname "$0")/xsession.sh"
program=$1

"$program" &
APP_PID=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) || fail "no window titled Form1 appeared"
geometry=$(xdotool getwindowgeometry "$wid")
echo "$geometry"
screenshot smoke
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
# Closed within its first second, before the timer's tick: the About box never shows.
if xdotool search --onlyvisible --name '^Información$' >/dev/null 2>&1; then
    fail "the About box showed before the first second was over"
fi
# A program that has closed its last window ends at once: within half a second of the key (three
# seconds under the sanitizers, whose leak check runs at exit).
limit_ms=500
[ -n "${LSAN_OPTIONS:-}" ] && limit_ms=3000
pressed=$(date +%s%N)
xdotool key --window "$wid" alt+s
for _ in $(seq 1000); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.01
done
if kill -0 "$APP_PID" 2>/dev/null; then
    fail "Alt+S did not end the program"
fi
took_ms=$((($(date +%s%N) - pressed) / 1000000))
echo "ended ${took_ms} ms after Alt+S"
[ "$took_ms" -le "$limit_ms" ] || fail "the program took ${took_ms} ms to end, more than ${limit_ms} ms"
wait "$APP_PID"
status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "exit code $status instead of 0"
echo "1 passed, 0 failed"
