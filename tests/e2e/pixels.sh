#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both pages of the real window after the same input, compared pixel for pixel with the committed
# references (tests/e2e/reference/). The window is shot again until it matches, the caret blinking
# and a busy machine painting late, for at most $patience seconds; then the closest shot counts.
# usage: pixels.sh PROGRAM [--update]   (--update writes the references instead)
source "$(dirname "$0")/xsession.sh"
program=$1
update=${2:-}
reference=$(cd "$(dirname "$0")" && pwd)/reference
mkdir -p "$reference"
# Generous: only a window that will never look right takes this long.
patience=90

"$program" &
APP_PID=$!
wid=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1) ||
    fail "no window titled Form1 appeared within ${patience} s"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The About box opens after one second: let it, then close it with its "OK".
about=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Información$' | head -n 1) ||
    fail "no About box within ${patience} s"
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/A/')"
xdotool mousemove $((AX + 211)) $((AY + 232)) click 1
# The box may still be on the screen while the program takes the click: the input that follows
# must reach the main window, so the box is off the screen (unmapped, as X reports) before it.
# A box whose window has already gone is off the screen too.
xdotool windowunmap --sync "$about" 2>/dev/null || true

# Drag the gauge (page at 7, 87 in the window; gauge at 64, 307 on the page) to 62 %, then type a
# length of 3.
gx=$((X + 7 + 64)); gy=$((Y + 87 + 317))
xdotool mousemove $((gx + 100)) $gy mousedown 1 mousemove $((gx + 150)) $gy mousemove $((gx + 198)) $gy mouseup 1
xdotool mousemove $((X + 7 + 470)) $((Y + 87 + 135)) click --repeat 2 1 type 3
xdotool mousemove $((X + 300)) $((Y + 30))

status=0
# shoot NAME: compares the window with reference/NAME.png, or writes it with --update.
shoot() {
    local best=-1 ae shot last i=0 give_up=$((SECONDS + patience))
    while [ "$SECONDS" -lt "$give_up" ]; do
        i=$((i + 1))
        shot=$ARTIFACTS/pixels-$1-$((i % 4)).png
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
        if [ "$update" = --update ]; then
            # Nothing to compare with: the window is taken once two shots in a row agree.
            if [ "$i" -gt 1 ] && compare -metric AE "$shot" "$last" null: >/dev/null 2>&1; then
                cp "$shot" "$reference/$1.png"
                echo "wrote $reference/$1.png"
                return
            fi
            last=$ARTIFACTS/pixels-$1-last.png
            cp "$shot" "$last"
            continue
        fi
        ae=$(compare -metric AE "$shot" "$reference/$1.png" null: 2>&1 || true)
        ae=${ae%% *}
        if [ "$best" -lt 0 ] || [ "${ae%.*}" -lt "$best" ]; then best=${ae%.*}; fi
        [ "$best" -eq 0 ] && break
    done
    if [ "$best" -eq 0 ]; then
        echo "$1: identical"
    else
        compare "$shot" "$reference/$1.png" "$ARTIFACTS/pixels-$1-diff.png" 2>/dev/null || true
        echo "$1: $best pixels differ (see $ARTIFACTS/pixels-$1-diff.png)" >&2
        status=1
    fi
}

shoot nivel
xdotool mousemove $((X + 40)) $((Y + 72)) click 1 key Right
xdotool mousemove $((X + 300)) $((Y + 30))
shoot informacion

[ "$update" = --update ] && exit 0
if [ "$status" -eq 0 ]; then echo "2 passed, 0 failed"; else echo "pages differ" >&2; fi
exit "$status"
