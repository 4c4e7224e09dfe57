#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text in the code has a finished translation in every catalogue (in Spanish's, every
# message that counts something has its singular and plural): lupdate reads the code into a copy
# of each catalogue, and lrelease must find nothing unfinished or untranslated.
# usage: catalogues.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
source_dir=$1 lupdate=$2 lrelease=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folders=()
for f in accessibility app cli controls core print system tables widgets; do folders+=("$source_dir/$f"); done

shopt -s nullglob
status=0
for ts in "$source_dir"/translations/nivel-deposito_*.ts "$source_dir"/translations/qtbase_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    if [[ $name == nivel-deposito_* ]]; then
        # Spanish, the texts' own language, keeps only the messages that count something.
        only=()
        [[ $name == nivel-deposito_es.ts ]] && only=(-pluralonly)
        "$lupdate" -source-language es -locations none -no-obsolete "${only[@]}" "${folders[@]}" \
            -ts "$work/$name" >"$work/lupdate.log" 2>&1
        if grep -E 'cannot be called|Discarding|Cannot|Unterminated|Circular' "$work/lupdate.log"; then
            echo "FAIL $name: lupdate could not read a text in the code"
            status=1
        fi
    fi
    "$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1
    report=$(cat "$work/lrelease.log")
    if ! grep -q ' 0 unfinished' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
        echo "FAIL $name:"
        echo "$report"
        # The texts at fault, as lupdate left them.
        grep -B3 'type="unfinished"' "$work/$name" | grep -E '<name>|<source>' | head -40 || true
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every text of the code is translated in every catalogue"
exit "$status"
