#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One end-to-end case in its own X server and session bus, with the accessibility bus.
# usage: run.sh PROGRAM CASE
source "$(dirname "$0")/xsession.sh"
status=0
timeout 400 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/e2e.py" "$1" "$2" || status=$?
exit "$status"
