"""Turns a score into a loop of four eight-bar sections."""

from dataclasses import dataclass
from typing import Callable

from . import instruments
from .desk import Desk
from .dsp import sweep, swell, uniform
from .notation import phrase, pitches

_BARS = 8
_STEPS = 16
_STROKES = {"X": 0, "x": -7}
# Pan and hall send.
_DRUM_PLACES = {"kick": (0, 0.03), "snare": (0.1, 0.35), "hat": (-0.35, 0.1), "tom": (-0.2, 0.4), "rim": (0.45, 0.5)}
_BASS_INTERVALS = {"1": 1, "5": 1.5, "8": 2}


@dataclass
class Theme:
    """Eight bars. Each chord is its bass note followed by four voices."""

    chords: str
    melody: str
    voice: Callable


@dataclass
class Score:
    """Patterns are a bar of sixteenths: "." rests and "-" holds."""

    tempo: int
    a: Theme
    b: Theme
    arpeggio_voice: Callable
    arpeggio: str  # voices of the chord, 1 to 4
    bass: str  # 1 root, 5 fifth, 8 octave
    drums: dict  # X loud, x soft
    drum_decibels: float = -3


def _notes(pattern):
    """Yields (step, symbol, steps held)."""
    for step, symbol in enumerate(pattern):
        if symbol not in ".-":
            rest = pattern[step + 1 :]
            yield step, symbol, 1 + len(rest) - len(rest.lstrip("-"))


class Arranger:
    def __init__(self, score):
        self._score = score
        self._beat = 60 / score.tempo
        self._step = self._beat / 4
        self._bar = self._beat * 4
        self._section = self._bar * _BARS
        self._desk = Desk(4 * self._section)

    def render(self):
        """A sparse opening, theme A, theme B, then A again in B's voice with a bell above."""
        a, b = self._score.a, self._score.b
        for index, theme in enumerate([a, a, b, a]):
            self._accompany(index * self._section, theme, sparse=index == 0)
        self._melody(self._section, a.melody, a.voice, -7)
        self._melody(2 * self._section, b.melody, b.voice, -8)
        self._melody(3 * self._section, a.melody, b.voice, -9)
        self._melody(3 * self._section, a.melody, instruments.bell, -20, transpose=2)
        return self._desk.loop()

    def _accompany(self, start, theme, sparse):
        for bar, chord in enumerate(theme.chords.split("|")):
            time = start + bar * self._bar
            root, *voices = pitches(chord)
            resting = sparse and bar < _BARS / 2
            self._pad(time, voices)
            self._arpeggio(time, voices, -13 if sparse else -17)
            self._bass(time, root, "1" + "-" * (_STEPS - 1) if resting else self._score.bass)
            self._drums(
                time, {"hat", "rim", "tom"} if resting else set(_DRUM_PLACES) - ({"snare"} if sparse else set())
            )
        self._desk.add(start, swell(sweep(self._section / 2, 300, 1100)), -25, uniform(-0.6, 0.6), 1)
        self._turnaround(start + self._section)

    def _pad(self, time, voices):
        for hertz, pan in zip(voices, (-0.7, 0.7, -0.4, 0.4)):
            self._desk.add(time, instruments.pad(hertz, self._bar), -14, pan, 0.7)

    def _arpeggio(self, time, voices, decibels):
        for step, symbol, held in _notes(self._score.arpeggio):
            note = self._score.arpeggio_voice(2 * voices[int(symbol) - 1], held * self._step)
            self._desk.add_echoing(time + step * self._step, note, decibels - uniform(0, 3), 3 * self._step)

    def _bass(self, time, root, pattern):
        for step, symbol, held in _notes(pattern):
            note = instruments.bass(root * _BASS_INTERVALS[symbol], held * self._step)
            self._desk.add(time + step * self._step, note, -9, wet=0.03)

    def _drums(self, time, playing):
        for name, pattern in self._score.drums.items():
            for step, symbol, _ in _notes(pattern if name in playing else ""):
                decibels = self._score.drum_decibels + _STROKES[symbol] - uniform(0, 1.5)
                self._desk.add(time + step * self._step, getattr(instruments, name)(), decibels, *_DRUM_PLACES[name])

    def _turnaround(self, end):
        decibels = self._score.drum_decibels
        self._desk.add(end - self._bar, instruments.riser(self._bar), decibels - 16, wet=0.8)
        for steps_early in (3, 2, 1):
            self._desk.add(
                end - steps_early * self._step, instruments.tom(), decibels - 3 * steps_early, steps_early / 2 - 1
            )
        self._desk.add(end, instruments.cymbal(), decibels - 15, 0.3, 0.6)

    def _melody(self, start, text, voice, decibels, transpose=1):
        for beat, hertz, beats in phrase(text):
            note = voice(hertz * transpose, beats * self._beat * 0.95)
            self._desk.add_echoing(start + beat * self._beat, note, decibels, 3 * self._step)
