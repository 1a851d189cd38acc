"""A stereo mixing desk with a shared hall."""

import numpy as np

from .dsp import gain, reverberation, samples

_HALL_SECONDS = 2.8
_TAIL_SECONDS = 8


class Desk:
    def __init__(self, seconds):
        self._length = samples(seconds)
        self._dry = np.zeros((2, self._length + samples(_TAIL_SECONDS)))
        self._send = np.zeros(self._dry.shape[1])

    def add(self, time, signal, decibels, pan=0.0, wet=0.3):
        """Places a mono signal; pan runs from -1 (left) to 1 (right)."""
        span = slice(samples(time), samples(time) + len(signal))
        angle = (pan + 1) * np.pi / 4
        signal = signal * gain(decibels)
        self._dry[:, span] += np.outer([np.cos(angle), np.sin(angle)], signal)
        self._send[span] += wet * signal

    def add_echoing(self, time, signal, decibels, delay):
        for repeat, (drop, pan) in enumerate([(0, 0), (12, -0.8), (18, 0.8)]):
            self.add(time + repeat * delay, signal, decibels - drop, pan, 0.55)

    def once(self):
        return self._with_hall()[:, : self._length]

    def loop(self):
        """What rings past the end is laid over the start, so the join cannot be heard."""
        body, tail = np.split(self._with_hall(), [self._length], axis=1)
        body[:, : tail.shape[1]] += tail
        return body

    def _with_hall(self):
        return self._dry + [reverberation(self._send, _HALL_SECONDS)[: len(self._send)] for _ in self._dry]
