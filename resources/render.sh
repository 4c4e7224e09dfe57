#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the program from its source in src/ into pictures/. The rendered files
# are committed, so that building needs none of these tools:
#   povray (the tank strip), librsvg2-bin (rsvg-convert: the SVGs), imagemagick (assembling).
set -euo pipefail
cd "$(dirname "$0")"
out=pictures
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# The tank strip: seven 320 x 240 frames, full in frame 1, side by side; one 256-colour palette
# for the whole strip and no dithering, so that what does not change between frames stays
# identical pixel for pixel.
for k in 1 2 3 4 5 6 7; do
    povray +Isrc/tank.pov +O"$tmp/frame$k.png" +W320 +H240 +A0.3 -J +FN -D -V -GA \
        Declare=Frame=$k >/dev/null 2>&1
done
# Stored as an uncompressed 8-bit BMP, which Qt's reader decodes in a twentieth of a PNG's time.
convert "$tmp"/frame{1..7}.png +append +repage +dither -colors 256 -type Palette -compress None \
    BMP3:"$out/tank-strip.bmp"

for picture in scale geometry cap glyph-salir about icon; do
    rsvg-convert "src/$picture.svg" -o "$out/$picture.png"
done
# The desktop's icons, in the sizes of the hicolor theme.
mkdir -p icons
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" src/icon.svg -o "icons/icon-$size.png"
done
echo "rendered into $out/ and icons/"
