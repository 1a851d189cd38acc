"""Voices, which take (hertz, seconds), and the percussion that music and effects share."""

import numpy as np

from .dsp import clock, fade, fm, mix, noise, saw, scatter, series, sine, struck, swell, sweep, uniform


def _vibrato(hertz, seconds, depth):
    return hertz * (1 + depth * np.minimum(clock(seconds) / 0.6, 1) * sine(5.2, seconds))


def bell(hertz, seconds):
    seconds += 0.5
    strike = np.exp(-clock(seconds) * 7)
    return mix(struck(fm(hertz, seconds, 2, 1.1 * strike), 0.003, 4), 0.12 * struck(sine(hertz * 4.01, 0.25)))


def pluck(hertz, seconds):
    seconds += 0.15
    return mix(struck(saw(hertz, seconds, hertz * 2), 0.003, 4), 0.6 * struck(saw(hertz, 0.14, 2800), 0.003))


def mallet(hertz, seconds):
    return mix(struck(sine(hertz, seconds + 0.25), 0.002), 0.3 * struck(sine(hertz * 3.98, 0.12)))


def lute(hertz, seconds):
    seconds += 0.3
    depth = 0.7 + 2 * np.exp(-clock(seconds) * 9)
    return struck(fm(hertz, seconds, 1, depth) + 0.4 * fm(hertz * 1.004, seconds, 3, depth / 3), 0.002, 4)


def reed(hertz, seconds):
    seconds += 0.1
    tone = saw(_vibrato(hertz, seconds, 0.006), seconds, 1400, hollow=True)
    return fade(tone + 0.04 * noise(seconds, hertz, hertz * 3), 0.05, 0.14)


def horn(hertz, seconds):
    seconds += 0.12
    wavering = _vibrato(hertz, seconds, 0.004)
    tone = saw(wavering, seconds, 1700) + 0.4 * saw(wavering * 1.005, seconds, 1100)
    return fade(tone * (0.7 + 0.3 * np.exp(-clock(seconds) * 4)), 0.03, 0.15)


def pad(hertz, seconds):
    seconds += 0.8
    voices = (saw(hertz * (detune + uniform(-0.001, 0.001)), seconds, 1100) for detune in (0.995, 1, 1.005))
    return fade(sum(voices) / 3, 0.5, 0.9)


def bass(hertz, seconds):
    body = 0.6 * sine(hertz, seconds) + 0.7 * saw(hertz, seconds, 380)
    return fade(struck(body, steepness=1) + 0.5 * struck(saw(hertz, seconds, 1300), steepness=7), 0.005, 0.03)


def thump(start, end, seconds):
    """A drum skin: the pitch drops quickly, then rings."""
    hertz = end + (start - end) * np.exp(-clock(seconds) * 10 / seconds)
    return struck(np.tanh(1.5 * sine(hertz, seconds)))


def burst(seconds, low, high):
    return struck(noise(seconds, low, high))


def metal(hertz, seconds):
    modes = enumerate((1, 1.59, 2.32, 2.97, 4.1), 1)
    return mix(*(struck(sine(hertz * ratio, seconds / order**0.5)) * 0.6 / order for order, ratio in modes))


def explosion(seconds, hertz):
    """Crack, body, rumble and falling debris; hertz is the pitch of the body."""
    debris = scatter(int(seconds * 16), seconds * 0.7, lambda: burst(uniform(0.02, 0.07), 600, 2600))
    return np.tanh(
        mix(
            0.7 * burst(0.06, 600, 4000),
            0.7 * thump(hertz * 3, hertz, seconds * 0.6),
            1.2 * struck(sweep(seconds * 0.7, 1000, 120)),
            burst(seconds, 45, hertz * 4),
            0.15 * debris,
        )
    )


def kick():
    return mix(thump(170, 50, 0.3), 0.2 * burst(0.015, 1000, 3500))


def snare():
    return mix(0.5 * thump(260, 180, 0.12), 0.5 * series(0.009, [burst(0.02, 900, 3000), 1.8 * burst(0.22, 800, 4500)]))


def hat():
    return 0.5 * burst(uniform(0.05, 0.08), 6000, 8000)


def tom():
    return mix(0.7 * thump(190, uniform(92, 98), 0.35), 0.3 * burst(0.05, 300, 1600))


def rim():
    return mix(0.35 * metal(520, 0.09), 0.3 * burst(0.03, 1200, 3500))


def cymbal():
    return struck(noise(2.2, 3500, 6000), 0.004)


def riser(seconds):
    return swell(sweep(seconds, 250, 3200), 0.96)
