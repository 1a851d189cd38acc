"""What the scripts that photograph and film the game share. They need ffmpeg and PyYAML."""

import functools
import json
import math
import pathlib
import subprocess
import tempfile

import yaml

PROJECT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = PROJECT / "content"


def built(program):
    """Builds the program in the players' folder first, since ./check builds in a folder of its own."""
    subprocess.run(["bash", "-c", f"source tools/prepare.sh && build release {program}"], cwd=PROJECT, check=True)
    return PROJECT / "build/release/bin" / program


@functools.cache
def renderer():
    return built("kestrix-render")


def read(path):
    return yaml.safe_load((CONTENT / f"{path}.yaml").read_text())


def render(scene, output, *options):
    """`scene` is what a file would hold: a level's map of keys, or a list of objects."""
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder, "levels" if isinstance(scene, dict) else "scenes", "Studio.yaml")
        file.parent.mkdir()
        file.write_text(json.dumps(scene))
        subprocess.run([renderer(), file, output, "--fine", *map(str, options)], check=True)


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-v", "error", "-y", *map(str, arguments)], check=True)


def map_size(level):
    rows = level["map"].split()
    return len(rows[0]), len(rows)


def camera_option(eye, target):
    x, y, z = (to - start for start, to in zip(eye, target))
    pitch, yaw = math.degrees(math.atan2(-y, math.hypot(x, z))), math.degrees(math.atan2(x, z))
    return "--camera", ",".join(f"{number:.4f}" for number in (*eye, pitch, yaw))
