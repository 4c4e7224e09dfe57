#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A student's session heard through Debian's Orca: a private X server, session bus and
# accessibility bus; speech-dispatcher whose generic module writes each utterance to a file and
# plays nothing (ALSA's null device); Orca with its own preferences and debug file.
# usage: orca.sh PROGRAM [tabla]
# Orca runs once per user: a screen reader of the user's own is left alone and the case skipped.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP orca: an Orca of this user is running already; it is not replaced"
    exit 77
fi
source "$(dirname "$0")/xsession.sh"
work=$(mktemp -d)
trap 'cleanup_x; rm -rf "$work"' EXIT
mkdir -p "$work/speechd/modules" "$work/orca" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/speechd/speechd.conf" <<CONF
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogLevel 3
LogDir "$work"
CONF
# One line per utterance; speech-dispatcher has already escaped the quotes in $DATA.
cat >"$work/speechd/modules/generic.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $work/speech.txt"
GenericLanguage "es" "es" "utf-8"
AddVoice "es" "MALE1" "es"
CONF
: >"$work/speech.txt"
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 LANGUAGE=es XDG_RUNTIME_DIR="$work/runtime"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock" ORCA_WORK="$work"
status=0
timeout 400 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca_session.py" "$@" \
    2>"$work/stderr.txt" || status=$?
name=orca${2:+-$2}
cp "$work/speech.txt" "$ARTIFACTS/$name-speech.txt" 2>/dev/null || true
cp "$work/orca-debug.txt" "$ARTIFACTS/$name-debug.txt" 2>/dev/null || true
[ "$status" -eq 0 ] || tail -20 "$work/stderr.txt" >&2
exit "$status"
