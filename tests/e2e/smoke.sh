#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server: it opens its window, the About box comes by itself, and
# once that is closed Alt+S ends the program with exit code 0.
# usage: smoke.sh PROGRAM
source "$(dirname "$0")/xsession.sh"
program=$1
# Generous: only a program that will never get there takes this long.
patience=90

"$program" &
APP_PID=$!
wid=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared within ${patience} s"
xdotool getwindowgeometry "$wid"
screenshot smoke
# The About box takes the keyboard when it opens, and a mnemonic works only in the active window:
# the case waits until the box is there, whenever a busy machine lets it come, and then gives the
# keyboard back to the main window, whose focus X reports before it passes on the key.
timeout "$patience" xdotool search --sync --onlyvisible --name '^Información$' >/dev/null ||
    fail "no About box within ${patience} s"
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key alt+s
# The program's exit is awaited, or the generous limit, whichever comes first.
sleep "$patience" &
limit=$!
status=0
wait -n "$APP_PID" "$limit" || status=$?
kill -0 "$APP_PID" 2>/dev/null && fail "the program still ran ${patience} s after Alt+S"
kill "$limit"
APP_PID=
[ "$status" -eq 0 ] || fail "exit code $status instead of 0"
echo "1 passed, 0 failed"
