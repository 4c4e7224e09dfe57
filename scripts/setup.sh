#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever this machine lacks to build, run and test the program.
# Idempotent: when everything is present it installs nothing and says nothing.
set -euo pipefail

packages=(
    make cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libxcb1-dev
    xvfb xauth xdotool x11-utils imagemagick xclip
    dbus dbus-x11 at-spi2-core python3-pyatspi orca speech-dispatcher
    clang libclang-rt-14-dev libfuzzer-14-dev clang-tidy
    fonts-liberation2 fonts-dejavu-core poppler-utils qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    dpkg-dev lintian desktop-file-utils appstream man-db
    locales
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The end-to-end tests read the volume under a Spanish locale.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${sudo[@]}" locale-gen >/dev/null
fi
