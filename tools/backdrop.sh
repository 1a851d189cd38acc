#!/bin/sh
# Turns the menus' backdrop into a JPEG. Drawing its screen-sized gradients in the game would stall the first menu.
set -eu
cd "$(dirname "$0")"
ffmpeg -v error -y -width 2048 -height 1536 -i art/Backdrop.svg -pix_fmt yuvj444p -q:v 1 -qmin 1 \
    ../content/sprites/brand/Backdrop.jpg
