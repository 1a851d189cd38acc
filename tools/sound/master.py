"""Sets loudness and writes Ogg Vorbis."""

import subprocess

import numpy as np

from .dsp import RATE, band, fade, gain, rms

# Vorbis overshoots on noisy transients; this keeps decoded peaks under -3 dBFS.
_CEILING = gain(-5.5)
_SILENCE = gain(-54)


def level(signal, decibels):
    """Brings a signal to an RMS level, rounding off the peaks that would pass the ceiling."""
    signal = signal * gain(decibels) / rms(signal)
    knee = _CEILING / 2
    over = np.maximum(abs(signal) - knee, 0)
    return signal - np.sign(signal) * (over - knee * np.tanh(over / knee))


def tidy(effect):
    """Removes rumble, fizz and the silent tail, which would hold a mixer channel for nothing."""
    effect = band(effect, 30, 9000)
    last = np.flatnonzero(abs(effect) > abs(effect).max() * _SILENCE)[-1]
    return fade(effect[:last], 0.0005, 0.008)


def encode(signal, path, quality):
    channels = np.atleast_2d(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", str(len(channels)), "-i", "-"]
    target = ["-c:a", "libvorbis", "-q:a", str(quality), "-fflags", "+bitexact", "-flags", "+bitexact", str(path)]
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", *source, *target], input=channels.T.astype("<f4").tobytes(), check=True
    )
