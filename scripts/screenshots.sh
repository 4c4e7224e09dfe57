#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real window under a private Xvfb: both pages of the main
# window after a drag on the gauge, and the About box. Writes docs/screenshot-*.png; given a
# language (ca, gl, eu, pt, en), the same under LANGUAGE=xx into docs/languages/xx-*.png.
# usage: screenshots.sh [LANGUAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
export ARTIFACTS=$PWD/docs
source tests/e2e/xsession.sh

out=docs/screenshot
if [ -n "${1:-}" ]; then
    export LANGUAGE=$1 LC_ALL=es_ES.UTF-8
    mkdir -p docs/languages
    out=docs/languages/$1
fi
build/bin/nivel-deposito &
APP_PID=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
sleep 1.5 # the About box opens after one second
# The About box is the other window shown: its title is in the language.
if about=$(xdotool search --onlyvisible --name '.' | grep -vx "$wid" | head -n 1) && [ -n "$about" ]; then
    eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/A/')"
    import -window root /tmp/nd-about.png
    convert /tmp/nd-about.png -crop "${AWIDTH}x${AHEIGHT}+${AX}+${AY}" +repage "$out-about.png"
    xdotool mousemove $((AX + 211)) $((AY + 232)) click 1 # "OK"
    sleep 0.3
fi
# Drag the gauge (page left 7, top 87 in the window; gauge at 64, 307 on the page) to 62 %.
gx=$((X + 7 + 64)); gy=$((Y + 87 + 317))
xdotool mousemove $((gx + 100)) $gy mousedown 1 mousemove $((gx + 150)) $gy mousemove $((gx + 198)) $gy mouseup 1
sleep 0.3
import -window root /tmp/nd-page1.png
convert /tmp/nd-page1.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out-nivel.png"
xdotool mousemove $((X + 40)) $((Y + 72)) click 1 key Right
sleep 0.3
import -window root /tmp/nd-page2.png
convert /tmp/nd-page2.png -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out-informacion.png"
echo "screenshots in $out-*.png"
