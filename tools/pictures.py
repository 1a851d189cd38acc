#!/usr/bin/env python3
"""Photographs the models that the game also shows as sprites: every tower, and the wisp in eight directions.

Run it after changing one of them: tools/pictures.py
"""

import math

from studio import CONTENT, render

# The height that the camera looks at, and half the height of its view, where a tower needs its own.
USUAL_FRAMING = (0.37, 0.71)
FRAMING = {"Mine": (0.06, 0.46), "Block": (0.24, 0.7), "Beacon": (0.44, 0.73), "Harvester": (0.42, 0.72),
           "Tesla": (0.46, 0.75), "Railgun": (0.37, 0.74), "Vulcan": (0.38, 0.72), "Flak": (0.4, 0.7)}

DIRECTIONS = ["N", "NE", "E", "SE", "S", "SW", "W", "NW"]
WISP_SWAYS = [-14, 0, 14]  # degrees, one for each frame


def light_box(pitch, height, half_view):
    """A camera and a sun over its left shoulder."""
    distance = 5
    slope = math.radians(pitch)
    return [
        {"tag": "MainCamera", "rotation": [pitch, 0, 0],
         "position": [0, height + distance * math.sin(slope), -distance * math.cos(slope)],
         "Camera": {"fieldOfView": 2 * math.degrees(math.atan(half_view / distance))}},
        {"rotation": [48, 25, 0], "Lighting": {"intensity": 0.95, "shadowRadius": 2, "shadowStrength": 0.6}},
    ]


def photograph(objects, sprite, pixels):
    file = CONTENT / "sprites" / f"{sprite}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    render(objects, file, "--size", f"{pixels}x{pixels}", "--supersample", 3, "--transparent")


def photograph_towers():
    for look in sorted((CONTENT / "templates/towers/looks").glob("*.yaml")):
        tower = {"use": f"towers/looks/{look.stem}", "rotation": [0, 115, 0]}
        if "rigs/" in look.read_text():
            # The middle level resembles both of the others.
            tower["override"] = {piece: {"LevelModel": {"level": 1}} for piece in ("Plinth", "Turret", "Action")}
            tower["override"]["Turret"]["rotation"] = [0, 22, 0]
        photograph([*light_box(28, *FRAMING.get(look.stem, USUAL_FRAMING)), tower], f"towers/{look.stem}", 256)


def photograph_wisp():
    for turn, direction in enumerate(DIRECTIONS):
        for frame, sway in enumerate(WISP_SWAYS, 1):
            tails = {"rotation": [0, sway, 0], "ModelRenderer": {"model": "creeps/Wisp:Tails"}}
            wisp = {"rotation": [0, 45 * turn, 0], "ModelRenderer": {"model": "creeps/Wisp"}, "children": [tails]}
            photograph([*light_box(70, 0, 0.55), wisp], f"creeps/Wisp/{direction}{frame}", 96)


if __name__ == "__main__":
    photograph_towers()
    photograph_wisp()
