"""Notes as text: "A4" is 440 Hz, and a phrase such as "A4:2 -:1 C5" gives lengths in beats (one by default)."""

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return 440 * 2 ** (int(name[-1]) - 4 + (_SEMITONES[name[0]] + accidental - 9) / 12)


def pitches(names):
    return [pitch(name) for name in names.split()]


def phrase(text):
    """Yields (beat, hertz, beats) for each note. Bars are parted by "|" and must hold four beats."""
    beat = 0
    for number, bar in enumerate(text.split("|"), 1):
        for token in bar.split():
            name, _, length = token.partition(":")
            beats = float(length or 1)
            if name != "-":
                yield beat, pitch(name), beats
            beat += beats
        if beat != 4 * number:
            raise ValueError(f"not four beats: {bar}")
