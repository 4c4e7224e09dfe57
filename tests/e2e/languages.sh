#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in one language, in its own X server and session bus, with the accessibility
# bus.
# usage: languages.sh PROGRAM LANGUAGE
source "$(dirname "$0")/xsession.sh"
status=0
timeout 400 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/languages.py" "$1" "$2" || status=$?
exit "$status"
