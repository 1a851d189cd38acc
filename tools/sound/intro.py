"""The soundtrack of the intro clip, timed to its shots."""

from .desk import Desk
from .dsp import fade, noise, swell, uniform
from .effects import EFFECTS, chord, growl, run
from .instruments import bass, bell, cymbal, explosion, hat, horn, kick, pad, pluck, riser, snare, thump, tom
from .notation import phrase, pitch, pitches

SWARM, BATTLE, TITLE, END = 4, 8, 13, 16
_BEAT = 0.5


def _omen(desk):
    desk.add(0, swell(chord(pad, "D2 A2 D3 F3", 5), 0.7), -1, wet=0.6)
    desk.add(0, swell(noise(6, 80, 500), 0.6), -14, wet=1)
    desk.add_echoing(0.6, run(bell, "D5 A5 Bb5", 1, 1), -19, 0.375)
    for time in (1, 1.3, 2.5, 2.8):
        desk.add(time, thump(100, 48, 0.4), -9)
    desk.add(SWARM - 1.5, riser(1.5), -13)


def _swarm(desk):
    desk.add(SWARM, explosion(2, 42), -3)
    desk.add(SWARM, chord(horn, "D2 A2 Eb3", 1.8), -6)
    desk.add(SWARM, chord(pad, "D3 A3 Eb4 G4", 3.6), -6, wet=0.7)
    desk.add(SWARM + 0.2, growl(140, 70, 1.8), -4, -0.3)
    for step in range(16):
        time = SWARM + step * _BEAT / 2
        desk.add(time, bass(pitch("Eb2" if step % 8 > 5 else "D2"), 0.22), -8, wet=0)
        desk.add(time, tom(), step * 0.6 - 15 - step % 2 * 5)
        desk.add(time + uniform(0, 0.2), growl(uniform(300, 700), uniform(250, 800), 0.25), -17, uniform(-1, 1))
    desk.add(BATTLE - 2, riser(2), -9)


def _battle(desk):
    desk.add(BATTLE, cymbal(), -10)
    harmony = ["D2 D4 F4 A4"] * 2 + ["Bb1 D4 F4 Bb4", "C2 E4 G4 C5", "A1 C#4 E4 A4"]
    for second, notes in enumerate(harmony):
        root, *voices = pitches(notes)
        # The last quarter second is left empty so that the title lands harder.
        for step in range(6 if second == len(harmony) - 1 else 8):
            time = BATTLE + second + step * _BEAT / 4
            desk.add(time, bass(root, 0.12), -6, wet=0)
            desk.add(time, pluck(voices[step % 3], 0.1), -11, step % 2 - 0.5)
            desk.add(time, {0: kick, 3: tom, 4: snare, 6: kick}.get(step, hat)(), -2)
    for beat, hertz, beats in phrase("D4:1.5 A4:.5 A4:2 | Bb4 D5 C5 E5 | C#5:1.5 -:2.5"):
        desk.add(BATTLE + beat * _BEAT, horn(hertz, beats * _BEAT), -5, wet=0.5)
    for index, weapon in enumerate("Canon Laser Gun CanonHit Plasma Tesla Missile MissileHit Railgun".split()):
        _, recipe = EFFECTS[f"weapons/{weapon}"]
        desk.add(BATTLE + 0.25 + index * _BEAT, recipe(), -11, uniform(-0.8, 0.8))
    desk.add(TITLE - 1.5, riser(1.5), -10)


def _title(desk):
    desk.add(TITLE, explosion(2.8, 37), 1, wet=0.6)
    desk.add(TITLE, cymbal(), -7, wet=0.8)
    desk.add(TITLE, fade(chord(horn, "D2 D3 A3 D4 F4 A4 D5", 2.2), release=1.9), -1, wet=0.8)
    desk.add_echoing(TITLE + 0.5, run(bell, "D5 A5 D6", 0.25, 0.8), -16, 0.375)


def render():
    desk = Desk(END)
    for scene in (_omen, _swarm, _battle, _title):
        scene(desk)
    return fade(desk.once(), 0.05, 0.9)
