#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package judged by the distribution's own tools, then unpacked and run from there.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package-check: $*" >&2; exit 1; }

desktop-file-validate packaging/org.example.nivel.deposito.desktop
desktop-file-validate packaging/org.example.nivel.deposito.tabla.desktop
appstreamcli validate --no-net --pedantic packaging/org.example.nivel.deposito.metainfo.xml

debs=(build/nivel-deposito_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in build/, found: ${debs[*]}"
deb=${debs[0]}
# Errors and warnings fail; informational tags must be mended or overridden in the package.
# (As root, lintian says it would rather not be: that line is no tag.)
tags=$(lintian --info --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if [ -n "$tags" ]; then
    echo "$tags"
    fail "lintian has tags for $deb"
fi
echo "lintian: no tag for $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
files=$(cd "$root" && find . -type f -o -type l | sort)
for wanted in ./usr/bin/nivel-deposito \
    ./usr/share/applications/org.example.nivel.deposito.desktop \
    ./usr/share/applications/org.example.nivel.deposito.tabla.desktop \
    ./usr/share/metainfo/org.example.nivel.deposito.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.nivel.deposito.png \
    ./usr/share/icons/hicolor/scalable/apps/org.example.nivel.deposito.svg \
    ./usr/share/man/man1/nivel-deposito.1.gz \
    ./usr/share/man/en/man1/nivel-deposito.1.gz \
    ./usr/share/doc/nivel-deposito/copyright; do
    grep -qxF "$wanted" <<<"$files" || fail "the package lacks $wanted"
done
if grep -v '^\./usr/' <<<"$files" | grep -q . || grep -q '^\./usr/local/' <<<"$files" ||
    grep -q "$PWD" <<<"$files"; then
    fail "files outside /usr, under /usr/local or from the build tree: $files"
fi

program=$root/usr/bin/nivel-deposito
version=$("$program" --version)
[ "$version" = "nivel-deposito $(sed -n 's/^project(NivelDeposito VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "--version printed '$version'"
litres=$(env -u DISPLAY -u LANGUAGE LANG=C.UTF-8 LC_ALL=C.UTF-8 "$program" volumen -l 1 -d 140 -a 140)
[ "$litres" = "2976.14 Litros" ] || fail "volumen printed '$litres'"
ARTIFACTS=$PWD/build/e2e-artifacts tests/e2e/smoke.sh "$program" | tail -n 1
echo "package-check: $deb is well made and runs from its own files"
