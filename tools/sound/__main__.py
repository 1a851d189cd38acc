"""Remakes content/sounds. From the project's root: python3 -m tools.sound [PREFIX...]. Needs numpy and ffmpeg."""

import argparse
from pathlib import Path

from . import dsp, intro, master
from .arranger import Arranger
from .effects import EFFECTS
from .scores import SCORES

_SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"
_NAMES = [*EFFECTS, *(f"music/{title}" for title in [*SCORES, "Intro"])]
_LOOP_DECIBELS, _INTRO_DECIBELS = -24, -21
_EFFECT_QUALITY, _MUSIC_QUALITY = 4, 3


def _render(name):
    if name in EFFECTS:
        decibels, recipe = EFFECTS[name]
        return master.level(master.tidy(recipe()), decibels)
    if name == "music/Intro":
        return master.level(intro.render(), _INTRO_DECIBELS)
    return master.level(Arranger(SCORES[Path(name).name]).render(), _LOOP_DECIBELS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", default=[""], help="such as weapons/ or music/City; all by default")
    prefixes = tuple(parser.parse_args().prefixes)
    names = [name for name in _NAMES if name.startswith(prefixes)]
    if not names:
        parser.error("no sound has such a name")
    for name in names:
        dsp.seed(name)
        master.encode(_render(name), _SOUNDS / f"{name}.ogg", _EFFECT_QUALITY if name in EFFECTS else _MUSIC_QUALITY)
        print(name)


if __name__ == "__main__":
    main()
