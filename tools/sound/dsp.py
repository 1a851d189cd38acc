"""Oscillators, envelopes, filters and rooms. Time is in seconds and runs along a signal's last axis."""

import zlib

import numpy as np

RATE = 44100
_random = np.random.RandomState(0)


def seed(name):
    """Gives each sound its own noise, so that changing one leaves the others as they were."""
    _random.seed(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def glide(start, end, seconds):
    """A pitch that moves evenly, to the ear, from start to end."""
    return np.geomspace(start, end, samples(seconds))


def phase(hertz, seconds):
    return 2 * np.pi * np.cumsum(np.broadcast_to(hertz, samples(seconds))) / RATE


def sine(hertz, seconds):
    return np.sin(phase(hertz, seconds))


def fm(hertz, seconds, ratio, depth):
    angle = phase(hertz, seconds)
    return np.sin(angle + depth * np.sin(angle * ratio))


def saw(hertz, seconds, cutoff, hollow=False):
    """A sawtooth (a square if hollow) built from its harmonics, so it cannot alias."""
    size = 4096
    pitch = np.mean(hertz)
    harmonics = np.arange(1, min(int(16000 / np.max(hertz)), size // 4), 2 if hollow else 1)
    spectrum = np.zeros(size // 2 + 1, complex)
    spectrum[harmonics] = -0.35j * size / harmonics / np.hypot(1, (harmonics * pitch / cutoff) ** 2)
    position = phase(hertz, seconds) / (2 * np.pi) % 1 * size
    table = np.fft.irfft(spectrum)
    return np.interp(position, np.arange(size + 1), np.append(table, table[0]))


def fade(signal, attack=0.001, release=0.01):
    index = np.arange(signal.shape[-1])
    rise = np.minimum(index / samples(attack), 1)
    fall = np.minimum(index[::-1] / samples(release), 1)
    return signal * np.sin(rise * fall * np.pi / 2) ** 2


def struck(signal, attack=0.001, steepness=5):
    """Lets a signal die away over its own length."""
    length = signal.shape[-1]
    return fade(signal * np.exp(np.linspace(0, -steepness, length)), attack, length / RATE / 5)


def swell(signal, peak=0.5):
    seconds = signal.shape[-1] / RATE
    return fade(signal, seconds * peak, seconds * (1 - peak))


def tremolo(signal, hertz, depth=0.7):
    return signal * (1 - depth * (0.5 + 0.5 * sine(hertz, signal.shape[-1] / RATE)))


def _fast_length(length):
    step = 1 << max(length.bit_length() - 4, 0)
    return -(-length // step) * step


def band(signal, low, high):
    """Keeps low..high hertz, falling 12 dB an octave on both sides."""
    length = signal.shape[-1]
    size = _fast_length(length + 4096)
    hertz = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    response = 1 / np.hypot(1, (low / hertz) ** 2) / np.hypot(1, (hertz / high) ** 2)
    return np.fft.irfft(np.fft.rfft(signal, size) * response, size)[..., :length]


def noise(seconds, low, high):
    filtered = band(_random.standard_normal(samples(seconds)), low, high)
    return 0.35 * filtered / rms(filtered)


def sweep(seconds, start, end):
    """Noise whose centre glides from start to end hertz, by crossfading fixed bands."""
    centres = np.geomspace(start, end, 6)
    position = np.linspace(0, len(centres) - 1, samples(seconds))
    return sum(
        noise(seconds, centre * 0.8, centre * 1.2) * np.sin(np.maximum(1 - abs(position - index), 0) * np.pi / 2)
        for index, centre in enumerate(centres)
    )


def delayed(seconds, signal):
    return np.concatenate([np.zeros(samples(seconds)), signal])


def mix(*layers):
    total = np.zeros(max(map(len, layers)))
    for layer in layers:
        total[: len(layer)] += layer
    return total


def series(step, layers):
    return mix(*(delayed(index * step, layer) for index, layer in enumerate(layers)))


def scatter(count, seconds, grain):
    """Grains at random times, the later the quieter."""
    moments = [uniform(0, 1) for _ in range(count)]
    return mix(*(delayed(moment * seconds, grain() * (1 - 0.85 * moment)) for moment in moments))


def reverberation(signal, seconds):
    """What a room of this decay time adds to a mono signal; highs die first."""
    response = delayed(
        0.015, mix(struck(noise(seconds, 180, 1500), 0.01, 6), 0.7 * struck(noise(seconds / 2, 1500, 4500)))
    )
    response /= np.linalg.norm(response) * 2
    length = len(signal) + len(response)
    size = _fast_length(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[:length]


def room(signal, seconds=0.5, wet=0.2):
    return mix(signal, wet * reverberation(signal, seconds))
