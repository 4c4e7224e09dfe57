#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window of the program on a screen of the given size at the given scale, as on a projector:
# it opens within the screen, whatever its parts would ask for. WINDOW is "tabla" (the strapping
# table's) or "simulacion" (the main one).
# usage: fits.sh PROGRAM WINDOW WIDTHxHEIGHT SCALE [FONT_DPI]
program=$1
window=$2
export SCREEN=$3
export QT_SCALE_FACTOR=$4
[ -n "${5:-}" ] && export QT_FONT_DPI=$5
source "$(dirname "$0")/xsession.sh"
patience=90
name="fits-$window-$3-$4${5:+-$5}"

if [ "$window" = tabla ]; then
    "$program" tabla &
    title='Tabla de aforo'
else
    "$program" &
    title='Form1' # the main window's caption
fi
APP_PID=$!
wid=$(timeout "$patience" xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
    fail "no window $title within ${patience} s"
# The main window's About box opens a second after it; the picture waits for it, to show both.
[ "$window" = tabla ] || timeout "$patience" xdotool search --sync --onlyvisible --name '^Información$' >/dev/null ||
    fail "no About box within ${patience} s"
screen_width=${SCREEN%x*} screen_height=${SCREEN#*x}
eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
screenshot "$name"
((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
    fail "$name: the window stands at ${WIDTH}x${HEIGHT}+${X}+${Y} on a ${SCREEN} screen"
echo "$name: ${WIDTH}x${HEIGHT}+${X}+${Y}, within the screen"
