"""The sound effects, as recipes by path."""

import numpy as np

from .dsp import (band, delayed, fade, fm, glide, mix, noise, room, saw, scatter, series, sine, struck, sweep, swell,
                  tremolo, uniform)
from .instruments import bell, burst, cymbal, explosion, horn, mallet, metal, pluck, riser, thump, tom
from .notation import pitches

# Loudness as RMS in dBFS: the more often a sound is heard, the quieter it is.
FAINT, RAPID, COMMON, CUE, HUGE = -30, -26, -23, -20, -18


def run(voice, notes, step, seconds=0.1):
    return series(step, [voice(hertz, seconds) for hertz in pitches(notes)])


def chord(voice, notes, seconds):
    return 0.5 * run(voice, notes, 0.008, seconds)


def zap(start, end, seconds, ratio=1.5, depth=1.5):
    return struck(fm(glide(start, end, seconds), seconds, ratio, depth * glide(1, 0.2, seconds)), 0.002, 4)


def servo(start, end, seconds):
    return fade(tremolo(saw(glide(start, end, seconds), seconds, 1200), 34, 0.5), 0.04, seconds / 3)


def clunk(hertz):
    return mix(thump(hertz, hertz / 2.5, 0.14), 0.6 * metal(hertz * 1.7, 0.2), 0.6 * burst(0.025, 800, 3500))


def shot(hertz, seconds):
    return mix(burst(0.02, 1200, 4500), 0.8 * thump(hertz * 3, hertz, seconds), 1.2 * burst(seconds, 250, hertz * 12))


def coins(count, seconds):
    return scatter(count, seconds, lambda: metal(uniform(1500, 2200), 0.18))


def sparks(count, seconds):
    return scatter(count, seconds, lambda: burst(uniform(0.006, 0.025), 1200, 4200))


def bubbles(count, seconds):
    def bubble():
        hertz = uniform(220, 650)
        return struck(sine(glide(hertz, hertz * 2.2, 0.08), 0.08), 0.004, 3)

    return scatter(count, seconds, bubble)


def growl(start, end, seconds):
    """A throat: an unsteady pitch, roughened and passed through one formant."""
    hertz = glide(start, end, seconds) * (1 + 0.12 * noise(seconds, 4, 30))
    voice = np.tanh(2 * fm(hertz, seconds, 0.5, 3)) + 0.5 * noise(seconds, 300, 1400)
    return swell(tremolo(band(voice, 140, 1200), glide(38, 19, seconds), 0.6), 0.15)


def splat(seconds):
    return mix(struck(sweep(seconds, 1800, 250)), 0.35 * bubbles(4, seconds / 2), 0.6 * thump(260, 90, seconds / 2))


def flames(seconds):
    return mix(swell(sweep(seconds, 900, 350) + noise(seconds, 70, 260), 0.25), 0.2 * sparks(8, seconds * 0.8))


def alarm(start, end, seconds):
    return fade(saw(glide(start, end, seconds), seconds, 1300, hollow=True), 0.01, 0.05)


def victory():
    final = mix(chord(horn, "D3 A3 F#4 A4 D5", 1.3), 0.3 * run(bell, "D5 F#5 A5 D6", 0.1, 0.8), tom(), 0.4 * cymbal())
    steps = [mix(chord(horn, notes, 0.3), tom()) for notes in ("Bb2 F4 Bb4", "C3 G4 C5")]
    return room(mix(0.8 * run(horn, "D4 F#4 A4", 0.14), delayed(0.42, series(0.42, [*steps, final]))), 1.8, 0.4)


def defeat():
    steps = [chord(horn, "D3 F4 A4", 0.5), chord(horn, "Bb2 D4 G4", 0.5), chord(horn, "A2 C#4 E4", 0.5)]
    final = mix(struck(chord(horn, "D2 D3 F3 D4", 2.2), steepness=2), 0.6 * explosion(2, 45))
    return room(series(0.6, [*steps, final]), 2, 0.45)


def nuke():
    blast = mix(explosion(3.6, 38), 0.6 * delayed(0.18, explosion(2, 55)), 0.5 * swell(sweep(3.2, 900, 70), 0.2))
    return room(series(0.22, [0.4 * riser(0.24), blast]), 2, 0.35)


def thunder():
    roll = scatter(7, 1.2, lambda: struck(noise(1, 50, 320), 0.05))
    return room(mix(sparks(24, 0.25), 1.2 * burst(0.35, 400, 2800), 0.6 * explosion(1, 60), 0.7 * roll), 1.4, 0.4)


def ice():
    shards = scatter(22, 0.8, lambda: metal(uniform(1100, 2600), 0.25))
    return room(mix(0.8 * thump(320, 90, 0.25), struck(sweep(1.1, 3600, 900), 0.01), 0.35 * shards), 1.2, 0.4)


def flyby():
    return room(
        swell(sweep(1.8, 2200, 260) + 0.6 * noise(1.8, 60, 240) + 0.2 * saw(glide(760, 280, 1.8), 1.8, 1500), 0.35)
    )


def boss_death():
    blasts = series(0.28, [0.6 * explosion(0.7, 90), 0.7 * explosion(0.7, 75), 1.3 * explosion(2.2, 42)])
    return room(mix(growl(210, 45, 2), blasts), 1.6, 0.35)


EFFECTS = {
    "ui/Click": (
        RAPID, lambda: mix(zap(900, 1150, 0.06, 2, 0.6), 0.4 * burst(0.012, 1500, 4000), 0.4 * thump(400, 240, 0.04))
    ),
    "ui/Back": (RAPID, lambda: series(0.055, [zap(760, 700, 0.06, 2, 0.5), zap(520, 460, 0.1, 2, 0.5)])),
    "ui/Purchase": (
        COMMON, lambda: room(mix(0.5 * clunk(320), 0.4 * coins(5, 0.2), delayed(0.05, run(bell, "A5 D6", 0.08))))
    ),
    "ui/Reward": (CUE, lambda: room(mix(run(bell, "D5 F#5 A5 D6 F#6", 0.08, 0.4), 0.3 * coins(12, 0.7)), 1, 0.35)),
    "ui/Star": (CUE, lambda: room(mix(0.6 * thump(300, 147, 0.18), chord(bell, "D5 A5 D6 A6", 0.3)), 0.9, 0.35)),
    "ui/Type": (FAINT - 2, lambda: mix(0.6 * burst(0.014, 1200, 3500), zap(820, 760, 0.035, 2, 0.4))),
    "cues/PlayerWon": (CUE, victory),
    "cues/PlayerLost": (CUE, defeat),
    "cues/LostLife": (
        CUE, lambda: room(mix(thump(190, 60, 0.4), 0.5 * series(0.19, [alarm(470, 400, 0.16), alarm(370, 280, 0.26)])))
    ),
    "cues/NewWave": (
        CUE,
        lambda: room(
            series(0.3, [mix(tom(), chord(horn, "D3 A3", 0.16)), mix(tom(), chord(horn, "D3 A3 D4", 0.65))]), 1.2, 0.4
        ),
    ),
    "cues/WaveCleared": (
        CUE, lambda: room(mix(run(bell, "A4 D5 E5 A5", 0.1, 0.4), 0.5 * run(pluck, "D3 A3 D4", 0.1, 0.5)), 1, 0.3)
    ),
    "cues/BuildStart": (COMMON, lambda: room(mix(clunk(190), 0.35 * delayed(0.06, servo(110, 220, 0.45))))),
    "cues/BuildComplete": (COMMON, lambda: room(series(0.07, [0.7 * clunk(280), run(mallet, "D5 A5", 0.09)]))),
    "cues/UpgradeStart": (
        COMMON,
        lambda: room(mix(series(0.07, [0.5 * clunk(hertz) for hertz in (260, 300, 350)]), 0.4 * servo(160, 440, 0.55))),
    ),
    "cues/UpgradeComplete": (CUE, lambda: room(series(0.06, [0.7 * clunk(300), run(bell, "D5 F#5 A5 D6", 0.06)]), 0.8)),
    "cues/TowerSold": (
        COMMON, lambda: room(series(0.16, [mix(0.6 * clunk(220), 0.5 * servo(300, 100, 0.3)), 0.7 * coins(7, 0.3)]))
    ),
    "cues/PerkPurchased": (
        CUE,
        lambda: room(
            series(0.12, [0.5 * riser(0.14), mix(run(bell, "G4 D5 A5 B5", 0.05, 0.4), pluck(196, 0.6))]), 1, 0.4
        ),
    ),
    "cues/InvalidAction": (COMMON, lambda: series(0.13, [alarm(185, 180, 0.1), alarm(147, 139, 0.16)])),
    "weapons/Glue": (
        RAPID, lambda: room(mix(zap(130, 320, 0.3, 0.5, 3), 0.5 * bubbles(5, 0.2), 0.3 * sparks(6, 0.25)), 0.3)
    ),
    "weapons/Gatling": (RAPID - 1, lambda: mix(shot(170, 0.09), 0.15 * metal(900, 0.06))),
    "weapons/Plasma": (RAPID, lambda: room(mix(zap(880, 140, 0.3, 0.5, 2.5), 0.6 * thump(220, 80, 0.18)), 0.3)),
    "weapons/PlasmaHit": (RAPID, lambda: room(mix(zap(300, 60, 0.32, 1.41, 4), struck(sweep(0.35, 2200, 350))), 0.3)),
    "weapons/Missile": (RAPID, lambda: mix(0.6 * thump(240, 100, 0.1), 1.5 * struck(sweep(0.5, 450, 2000), 0.04, 3))),
    "weapons/MissileHit": (RAPID, lambda: room(explosion(0.5, 85), 0.4)),
    "weapons/Gun": (RAPID, lambda: room(mix(shot(110, 0.18), 0.15 * delayed(0.07, metal(620, 0.07))), 0.25)),
    "weapons/BulletHit": (
        FAINT, lambda: mix(burst(0.04, 700, 3000), 0.4 * metal(760, 0.08), 0.4 * thump(380, 200, 0.04))
    ),
    "weapons/Canon": (COMMON, lambda: room(mix(shot(62, 0.45), 0.2 * metal(210, 0.35)), 0.6)),
    "weapons/CanonHit": (COMMON, lambda: room(explosion(0.8, 58), 0.6)),
    "weapons/Laser": (
        RAPID - 1,
        lambda: room(
            mix(
                zap(1500, 620, 0.09, 2, 0.8),
                0.7 * struck(tremolo(fm(glide(640, 560, 0.26), 0.26, 0.503, 1.4), 55, 0.4), 0.01, 2),
            ),
            0.2,
        ),
    ),
    "weapons/Flame": (RAPID - 1, lambda: flames(0.5)),
    "weapons/Railgun": (
        COMMON, lambda: room(mix(shot(75, 0.3), 0.7 * zap(2600, 160, 0.2), 0.3 * metal(680, 0.7)), 0.7, 0.3)
    ),
    "weapons/Tesla": (
        RAPID,
        lambda: room(
            mix(
                sparks(16, 0.24),
                struck(2 * band(saw(110 * (1 + 0.5 * noise(0.3, 20, 120)), 0.3, 3200), 450, 5000), 0.002, 3),
            ),
            0.25,
        ),
    ),
    "weapons/EMP": (
        RAPID,
        lambda: room(
            mix(thump(260, 55, 0.45), 0.7 * tremolo(zap(620, 90, 0.6, 2, 2), glide(40, 12, 0.6)), 0.2 * sparks(8, 0.4))
        ),
    ),
    "weapons/Mine": (
        COMMON,
        lambda: room(
            series(0.05, [0.3 * zap(1400, 1400, 0.04, 1, 0.2), mix(explosion(0.7, 70), 0.3 * metal(340, 0.3))])
        ),
    ),
    "weapons/Harvest": (RAPID - 2, lambda: room(mix(run(mallet, "A5 D6", 0.06, 0), 0.3 * coins(3, 0.12)), 0.3)),
    "weapons/CreepShot": (
        RAPID, lambda: mix(zap(340, 980, 0.15, 0.37, 3), 0.8 * struck(sweep(0.17, 2200, 700), 0.005))
    ),
    "weapons/CreepPulse": (
        RAPID,
        lambda: room(
            mix(swell(tremolo(fm(glide(170, 85, 0.5), 0.5, 1.41, 2.5), 17), 0.15), 0.6 * thump(150, 60, 0.3)), 0.4
        ),
    ),
    "weapons/TowerDestroyed": (
        CUE,
        lambda: room(
            mix(
                explosion(1.2, 55),
                0.25 * servo(380, 55, 0.9),
                0.35 * scatter(8, 0.9, lambda: metal(uniform(240, 800), 0.3)),
            ),
            0.9,
        ),
    ),
    "creeps/Spawn": (FAINT, lambda: room(mix(swell(sweep(0.28, 250, 1000), 0.6), 0.5 * growl(150, 280, 0.3)), 0.3)),
    "creeps/DeathSmall": (RAPID, lambda: mix(splat(0.22), 0.5 * growl(620, 240, 0.17))),
    "creeps/DeathLarge": (COMMON, lambda: room(mix(splat(0.45), growl(210, 70, 0.55), 0.6 * explosion(0.55, 65)))),
    "creeps/DeathFlyer": (
        RAPID, lambda: room(mix(0.7 * splat(0.2), 0.6 * tremolo(zap(1250, 260, 0.5, 0.5, 1.5), 30)), 0.3)
    ),
    "creeps/Split": (
        RAPID,
        lambda: mix(splat(0.3), 0.7 * delayed(0.08, series(0.09, [growl(330, 560, 0.13), growl(420, 720, 0.13)]))),
    ),
    "creeps/BossSpawn": (
        HUGE,
        lambda: room(
            mix(0.6 * explosion(1.4, 42), 0.5 * chord(horn, "D2 A2 Eb3", 1.7), 1.5 * delayed(0.25, growl(135, 70, 2))),
            1.8,
            0.4,
        ),
    ),
    "creeps/BossDeath": (HUGE, boss_death),
    "creeps/Arrive": (
        COMMON, lambda: room(mix(clunk(140), 0.8 * struck(sweep(0.4, 1500, 200)), 0.4 * zap(420, 110, 0.35)))
    ),
    "abilities/Nuke": (HUGE, nuke),
    "abilities/FireBall": (
        CUE,
        lambda: room(
            series(0.12, [0.6 * swell(sweep(0.18, 1800, 500), 0.7), mix(explosion(1.1, 58), 0.5 * flames(1.3))]), 0.8
        ),
    ),
    "abilities/Thunder": (CUE, thunder),
    "abilities/Poison": (
        COMMON,
        lambda: room(mix(0.7 * splat(0.3), 0.4 * swell(sweep(1.5, 2600, 900), 0.15), 0.5 * bubbles(26, 1.4)), 0.7),
    ),
    "abilities/IceBall": (CUE, ice),
    "abilities/SkyHawk": (CUE, flyby),
    "abilities/PowerUp": (
        CUE,
        lambda: room(
            mix(
                0.5 * servo(110, 440, 0.6),
                run(pluck, "D4 A4 D5 F#5 A5", 0.09),
                delayed(0.45, chord(bell, "D5 A5 D6", 0.5)),
            ),
            1,
            0.35,
        ),
    ),
}
