#!/usr/bin/env python3
"""Stages battles in the game's levels and films them: the intro, the main menu's loop and their thumbnails.

usage: tools/films.py [intro] [menu] [storyboard]
`storyboard` takes seconds instead of minutes: it puts three frames of every shot into build/storyboard.png.
"""

import math
import pathlib
import sys
import tempfile
from dataclasses import dataclass, field

from studio import CONTENT, PROJECT, camera_option, ffmpeg, map_size, read, render

SIZE, FPS = "1280x720", 30
VIDEO = CONTENT / "video"
TOWER_MARKS = "(){}<>"  # characters that no level's legend uses


@dataclass
class Shot:
    """A camera move through a level. Places are (column, row, height) on its map, counted from the north-west."""

    level: str
    seconds: float
    eye: list  # from, to
    target: list  # from, to
    wave: str = "1 Grunt after 600"
    run_up: float = 2  # seconds of play before the first frame
    towers: dict = field(default_factory=dict)  # by (column, row)
    objects: dict = field(default_factory=dict)  # in place of those of the level's look
    toughness: float = 1
    lens: float = 40  # degrees from top to bottom
    item: tuple = ()  # name, column, row: used on the first frame
    quake: float = math.inf  # when the ground shakes

    def progress(self, time):
        return time / self.seconds


class Loop(Shot):
    def progress(self, time):
        return (1 - math.cos(math.tau * time / self.seconds)) / 2


# The game never looks as far as the horizon, so the night needs a sky, and a haze in which the sea ends.
POLAR_NIGHT = {
    "Sky": {"Sky": {"zenith": "#050a24", "horizon": "#1c3a62", "ground": "#1c3a62", "cloudColor": "#2f8f8c", "clouds": 0.35}},
    "Sun": {"rotation": [44, -40, 0],
            "Lighting": {"color": "#9ff5d8", "intensity": 0.55, "skyAmbient": "#56659f", "groundAmbient": "#3c4878",
                         "fogColor": "#1c3a62", "fogStart": 10, "fogEnd": 22}},
}

# Cut to the music: the swarm arrives at 4 s, the battle starts at 8 s and the title lands at 13 s.
INTRO = [
    Shot("Winter_4", 2.4, eye=[(13.6, 10.4, 2.8), (14.6, 8.4, 1.7)], target=[(18, 5, 1), (18, 5, 1.1)],
         objects=POLAR_NIGHT),
    Shot("Underground_1", 1.6, eye=[(7, 4.2, 1.1), (5.2, 4.1, 0.7)], target=[(2, 4, 0.6), (2, 4, 0.6)],
         wave="30 Swarmling every 0.25", run_up=0.1),
    Shot("Desert_2", 2, eye=[(6.6, 9.6, 0.9), (7.4, 11, 1.7)], target=[(3.4, 8, 0.7), (4.6, 7.4, 0.6)], lens=44, run_up=6,
         wave="20 Grunt every 0.8 via South, 20 Runner every 0.7 via South, 12 Flyer every 1.1 via South, 30 Armoured every 1"),
    Shot("City_1", 2, eye=[(6.7, 8.2, 0.55), (6.5, 8.7, 0.5)], target=[(6, 4.8, 0.7), (6, 5.8, 0.8)], run_up=11.5, lens=36,
         wave="1 Boss, 14 Armoured every 1 after 4, 5 HeavyFlyer every 1.6 after 5"),
    Shot("Winter_1", 1.3, eye=[(8.9, 11.4, 1.4), (9.7, 11.7, 1.3)], target=[(11, 7.8, 0.5), (11.2, 7.8, 0.5)], run_up=25,
         wave="30 Grunt every 0.9, 10 Flyer every 1.6 after 6", toughness=26,
         towers={(12, 7): "Gatling", (13, 9): "Canon", (12, 6): "Missile", (14, 7): "Laser"}),
    Shot("City_4", 1.4, eye=[(14.7, 9, 1.7), (13.9, 8.8, 1.5)], target=[(14, 5, 0.5), (14, 5, 0.5)], run_up=25.5,
         wave="30 Shield every 1", toughness=45,
         towers={(13, 4): "Tesla", (15, 4): "Plasma", (13, 6): "Laser", (17, 6): "Gun", (17, 4): "Railgun"}),
    Shot("Underground_1", 1.3, eye=[(9.6, 11.6, 1.7), (8.8, 11.8, 1.6)], target=[(8, 7.8, 0.7), (8, 7.8, 0.7)], run_up=14,
         wave="30 Grunt every 0.7", toughness=6, item=("FireBall", 8, 8), quake=0.5,
         towers={(7, 7): "Gatling", (9, 7): "Flame", (11, 7): "Gun"}),
    Shot("Desert_2", 4, eye=[(9.5, 13, 2.2), (10.5, 16, 3.4)], target=[(10, 5, 1.7), (10, 5, 2)], run_up=12, lens=48,
         wave="40 Grunt every 0.6 via South, 40 Grunt every 0.6", toughness=12, item=("Nuke", 10, 5), quake=0,
         towers={(12, 6): "Gatling", (14, 7): "Laser", (15, 6): "Railgun"}),
]
TITLE_AT = 13
INTRO_SOUNDS = {  # when each is heard, in seconds
    "creeps/Spawn": [2.6, 3, 3.3, 3.6, 4.2, 4.7], "creeps/BossSpawn": [6], "creeps/DeathLarge": [11.3],
    "weapons/Gatling": [8, 8.15, 8.3, 8.6, 8.75, 8.9, 10.7, 10.85], "weapons/Canon": [8.2], "weapons/CanonHit": [8.7],
    "weapons/Laser": [8.5, 9.3], "weapons/Tesla": [9.5, 10.2], "weapons/Railgun": [9.8],
    "abilities/FireBall": [10.7], "abilities/Nuke": [12],
}

# The menu's column covers the left third, so the base and the fighting stand right of the middle.
MENU = Loop("Winter_4", 16, eye=[(8.6, 9.4, 2.7), (9.3, 10.1, 2.6)], target=[(13.6, 4, 1.15), (13.6, 4, 1.15)], run_up=33,
            wave="40 Grunt every 2", toughness=31, towers={(14, 4): "Laser", (12, 4): "Tesla"}, objects=POLAR_NIGHT)
MENU_BLEND = 1  # seconds for which the loop's end fades into its start


def staged(shot):
    level = read(f"levels/{shot.level}")
    look = level.setdefault("look", {})
    look.setdefault("objects", {}).update(shot.objects)
    cells = [list(row) for row in level["map"].split()]
    plot = read("regions/Common")["legend"]["#"]
    for index, ((column, row), tower) in enumerate(shot.towers.items()):
        mark = cells[row][column] = TOWER_MARKS[index]
        look.setdefault("legend", {})[mark] = plot | {"object": {"use": f"towers/{tower}"}}
    return level | {
        "map": "\n".join("".join(row) for row in cells),
        "waves": [shot.wave],
        "pace": {"toughness": shot.toughness},
        "rules": {"SpawnManager": {"autoStart": True, "startTimer": 0.1}, "GameControl": {"life": 999, "lifeCap": 999}},
        "camera": {"override": {"Camera": {"Camera": {"fieldOfView": shot.lens}}}},
    }


def in_world(level, column, row, height=0):
    columns, rows = map_size(level)
    return column - (columns - 1) / 2, height, (rows - 1) / 2 - row


def camera_at(shot, level, time):
    share = shot.progress(time)
    eye, target = ([a + (b - a) * share for a, b in zip(*move)] for move in (shot.eye, shot.target))
    if time > shot.quake:
        target[2] += 0.025 * math.dist(eye, target) * math.exp(4 * (shot.quake - time)) * math.sin(55 * (time - shot.quake))
    return camera_option(in_world(level, *eye), in_world(level, *target))


def film(shot, file, seconds=None, size=SIZE, fps=FPS):
    """Renders raw frames into `file`, and returns ffmpeg's options for reading them."""
    level = staged(shot)
    frames = round((seconds or shot.seconds) * fps)
    options = ["--size", size, "--fps", fps, "--frames", frames, "--seconds", shot.run_up, "--hide-interface", "--upgraded"]
    for frame in range(frames):
        options += camera_at(shot, level, frame / fps)
    if shot.item:
        name, *cell = shot.item
        number = next(item["prefabID"] for item in read("DB/AbilityDB")["abilityList"] if item["name"] == name)
        x, _, z = in_world(level, *cell)
        options += ["--item", f"{number},{x},{z}"]
    render(level, file, *options)
    return ["-f", "rawvideo", "-pix_fmt", "rgba", "-s", size, "-r", fps, "-i", file]


def film_all(shots, folder, **options):
    return [option for index, shot in enumerate(shots) for option in film(shot, folder / f"{index}.raw", **options)]


def labels(pattern, count):
    return "".join(f"[{pattern.format(index)}]" for index in range(count))


def publish(name, inputs, graph, bitrate, poster_at):
    """The graph ends in the picture, after any sound."""
    clip = VIDEO / f"{name}.webm"
    ffmpeg(*inputs, "-filter_complex", graph + ",format=yuv420p", "-c:v", "libvpx-vp9", "-crf", 30, "-b:v", bitrate,
           "-cpu-used", 4, "-row-mt", 1, "-c:a", "libopus", "-b:a", "112k", clip)
    ffmpeg("-ss", poster_at, "-i", clip, "-frames:v", 1, "-s", "480x270", "-q:v", 3, VIDEO / f"{name}.jpg")


def intro(folder):
    logo, music = len(INTRO), len(INTRO) + 1
    cues = [(sound, time) for sound, times in INTRO_SOUNDS.items() for time in times]
    length = sum(shot.seconds for shot in INTRO)
    inputs = film_all(INTRO, folder)
    inputs += ["-width", 1360, "-height", 600, "-i", CONTENT / "sprites/brand/Logo.svg"]
    for sound in ["music/Intro", *(sound for sound, _ in cues)]:
        inputs += ["-i", CONTENT / f"sounds/{sound}.ogg"]

    effects = "".join(f"[{music + 1 + n}:a]volume=0.7,adelay={time * 1000:.0f}:all=1[cue{n}];"
                      for n, (_, time) in enumerate(cues))
    sound = (f"{effects}[{music}:a]{labels('cue{}', len(cues))}"
             f"amix={len(cues) + 1}:duration=first:normalize=0,alimiter=limit=0.85:level=0,afade=out:st={length - 0.5}:d=0.5")
    # The logo slams in out of a white flash, over a scene that dims behind it.
    since = f"max(t-{TITLE_AT},0)"
    title = (f"[{logo}:v]loop=-1:1,setpts=N/{FPS}/TB,trim={TITLE_AT}:{length},"
             f"scale=w='760+500*exp(-14*{since})':h=-1:eval=frame[logo]")
    picture = (f"{labels('{}:v', logo)}concat={logo},format=yuv444p,eq=contrast=1.08:saturation=1.1,vignette=0.55:dither=0,"
               f"eq=enable='gte(t,{TITLE_AT})':eval=frame:contrast=0.45:saturation=0.5:"
               f"brightness='exp(-7*{since})-0.26'[scene];"
               f"[scene][logo]overlay=(W-w)/2:(H-h)/2,fade=in:d=0.8,fade=out:st={length - 0.5}:d=0.45")
    publish("Intro", inputs, f"{sound};{title};{picture}", "2000k", poster_at=TITLE_AT + 1)


def menu(folder):
    inputs = film(MENU, folder / "menu.raw", MENU.seconds + MENU_BLEND)
    graph = (f"format=yuv444p,split[a][b];[a]trim=start={MENU_BLEND},setpts=PTS-STARTPTS[body];[b]trim=end={MENU_BLEND}[start];"
             f"[body][start]xfade=duration={MENU_BLEND}:offset={MENU.seconds - MENU_BLEND},vignette=0.6:dither=0")
    publish("Menu", inputs, graph, "1200k", poster_at=4)


def storyboard(folder):
    shots, fps = [*INTRO, MENU], 10
    inputs = film_all(shots, folder, size="480x270", fps=fps)
    rows = "".join(f"[{n}:v]select='not(mod(n,{(round(shot.seconds * fps) - 1) // 2}))',tile=3x1,trim=end_frame=1[row{n}];"
                   for n, shot in enumerate(shots))
    stack = labels("row{}", len(shots)) + f"vstack={len(shots)}"
    ffmpeg(*inputs, "-filter_complex", rows + stack, "-frames:v", 1, PROJECT / "build/storyboard.png")


if __name__ == "__main__":
    for job in sys.argv[1:] or ["intro", "menu"]:
        with tempfile.TemporaryDirectory() as folder:
            {"intro": intro, "menu": menu, "storyboard": storyboard}[job](pathlib.Path(folder))
