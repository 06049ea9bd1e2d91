#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the PNG sizes of the application icon from palinor.svg (needs rsvg-convert, Debian
# package librsvg2-bin). The PNGs are kept in the tree so that a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" palinor.svg --output "palinor-$size.png"
done
# The Windows icon holds the usual sizes in one file (ImageMagick's convert).
convert palinor-16.png palinor-24.png palinor-32.png palinor-48.png palinor-64.png \
  palinor-128.png palinor-256.png palinor.ico
# The sizes the windows hand to the window system at start, as plain RGBA bytes (8 bits a
# channel, not premultiplied), which the program reads without decoding.
for size in 16 22 24 32 48 64 128; do
  convert "palinor-$size.png" -depth 8 "RGBA:../../app/artwork/window-icons/palinor-$size.rgba"
done
