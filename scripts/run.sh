#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program, or says in one line why it cannot.
set -u
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "make run: no display (DISPLAY is not set); run it from a desktop session or under Xvfb (xvfb-run make run)" >&2
    exit 1
fi
exec build/bin/nivel-deposito
