#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One case of the "Tabla de aforo" window in its own X server and session bus, with the
# accessibility bus.
# usage: tabla.sh PROGRAM CASE
source "$(dirname "$0")/xsession.sh"
command -v xclip >/dev/null || fail "xclip is missing (scripts/setup.sh installs it)"
status=0
timeout 400 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/tabla.py" "$1" "$2" || status=$?
exit "$status"
