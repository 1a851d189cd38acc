#!/usr/bin/env python3
"""Photographs the campaign's levels for the level lists, and the demo levels for their menu.

Run it after changing a map or a region: tools/thumbnails.py [LEVEL...]
"""

import collections
import sys
import tempfile

from studio import CONTENT, camera_option, ffmpeg, map_size, read, render


def pictures():
    """Each level with its sprite and size. The campaign takes every region's levels in the order of their numbers."""
    seen = collections.Counter()
    for entry in read("values/campaign")["campaign"]:
        region = entry["levelRegion"]
        seen[region] += 1
        yield f"{region}_{seen[region]}", entry["levelPicture"], "480x270"
    for file in sorted((CONTENT / "sprites/previews").glob("*.jpg")):
        yield file.stem, f"previews/{file.stem}", "960x540"


def photograph(name, sprite, size):
    level = read(f"levels/{name}")
    level.pop("camera", None)
    columns, rows = map_size(level)
    distance = max(columns * 0.85, rows * 1.3)
    # Lower than the game's camera, so that cliffs and landmarks stand up.
    camera = camera_option((0, distance * 0.74, -0.5 - distance * 0.67), (0, 0, -0.5))
    with tempfile.NamedTemporaryFile(suffix=".png") as picture:
        render(level, picture.name, "--size", size, "--supersample", 2, "--seconds", 1, "--hide-interface", *camera)
        ffmpeg("-i", picture.name, "-pix_fmt", "yuvj444p", "-q:v", 3, CONTENT / "sprites" / f"{sprite}.jpg")


if __name__ == "__main__":
    for name, sprite, size in pictures():
        if name in sys.argv[1:] or not sys.argv[1:]:
            photograph(name, sprite, size)
