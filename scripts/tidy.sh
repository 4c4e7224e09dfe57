#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy's bugprone and modernize checks over the project's own sources (.clang-tidy).
set -uo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'core/*.cpp' 'system/*.cpp' 'widgets/*.cpp' 'accessibility/*.cpp' 'controls/*.cpp' 'app/*.cpp' 'cli/*.cpp' 'print/*.cpp' 'tables/*.cpp')
out=$(clang-tidy -p build --quiet "${files[@]}" 2>&1)
status=$?
findings=$(grep -E '^/.*: (warning|error):' <<<"$out")
if [ $status -ne 0 ] || [ -n "$findings" ]; then
    grep -E -A3 '^/.*: (warning|error):' <<<"$out"
    echo "clang-tidy: findings above"
    exit 1
fi
echo "clang-tidy: ${#files[@]} files, no finding"
