"""The looping music: the menu and one piece for each region."""

from .arranger import Score, Theme
from .instruments import bell, horn, lute, mallet, pluck, reed

SCORES = {
    # D minor, broad and resolute. The intro quotes its opening.
    "Menu": Score(
        tempo=92,
        a=Theme(
            "D2 A3 D4 E4 F4 | Bb1 Bb3 D4 F4 A4 | F2 A3 C4 F4 G4 | C2 G3 C4 E4 G4 |"
            "D2 A3 D4 F4 A4 | Bb1 Bb3 D4 F4 A4 | G1 G3 Bb3 D4 F4 | A1 A3 C#4 E4 A4",
            "D4:1.5 A4:.5 A4:2 | Bb4 A4 F4:2 | A4:1.5 C5:.5 C5 A4 | G4:3 - |"
            "D4:1.5 A4:.5 A4 D5 | F5:1.5 E5:.5 D5:2 | Bb4 D5 G4 Bb4 | A4:3 -",
            horn,
        ),
        b=Theme(
            "Bb1 F3 Bb3 D4 F4 | C2 G3 C4 E4 G4 | A1 A3 C4 E4 G4 | D2 A3 D4 F4 A4 |"
            "G1 G3 Bb3 D4 G4 | F2 A3 C4 F4 A4 | Bb1 Bb3 D4 F4 A4 | A1 A3 C#4 E4 G4",
            "F5:2 D5 F5 | E5:2 C5:2 | E5:1.5 D5:.5 C5 E5 | D5:3 - |"
            "D5 G5:2 F5 | F5 C5:2 A4 | Bb4 D5 F5:2 | E5:2 C#5 -",
            reed,
        ),
        arpeggio_voice=pluck,
        arpeggio="1-2-3-4-2-3-4-3-",
        bass="1-----1-1-----5-",
        drums={"kick": "X.....x.X.......", "tom": "....x.......X..x", "hat": "..x...x...x...x."},
        drum_decibels=-6,
    ),
    # B minor, glassy and wide.
    "Winter": Score(
        tempo=104,
        a=Theme(
            "B1 F#3 B3 D4 F#4 | G1 G3 B3 D4 F#4 | D2 A3 D4 E4 F#4 | A1 A3 C#4 E4 A4 |"
            "B1 F#3 B3 D4 F#4 | G1 G3 B3 D4 F#4 | E2 G3 B3 D4 E4 | F#2 F#3 A3 C#4 E4",
            "F#5:1.5 D5:.5 B4 D5 | F#5:1.5 G5:.5 F#5:2 | A5:1.5 F#5:.5 E5 D5 | E5:3 - |"
            "F#5:1.5 D5:.5 B4 F#5 | B5:1.5 A5:.5 F#5:2 | G5 F#5 E5 D5 | C#5:3 -",
            bell,
        ),
        b=Theme(
            "G1 G3 B3 D4 G4 | A1 A3 C#4 E4 A4 | D2 A3 D4 F#4 A4 | B1 F#3 B3 D4 F#4 |"
            "E2 G3 B3 E4 G4 | G1 G3 B3 D4 F#4 | A1 A3 D4 E4 A4 | A1 A3 C#4 E4 A4",
            "B4:2 D5:2 | C#5 E5:2 A4 | F#5:3 E5 | D5:2 B4 - | G4 B4 E5:2 | D5:1.5 B4:.5 F#5:2 | E5:2 D5:2 | C#5:3 -",
            reed,
        ),
        arpeggio_voice=bell,
        arpeggio="1..3..4.2..3..4.",
        bass="1--1--1-1--1--8-",
        drums={"kick": "X.....x...X.....", "snare": "........X.......", "hat": "x.X.x.X.x.X.x.Xx", "rim": "...x.........x.."},
        drum_decibels=-5,
    ),
    # C Phrygian, low and prowling.
    "Underground": Score(
        tempo=96,
        a=Theme(
            "C2 G3 C4 Eb4 G4 | C2 G3 Bb3 C4 Eb4 | Db2 Ab3 Db4 F4 Ab4 | C2 G3 C4 Eb4 G4 |"
            "Ab1 Ab3 C4 Eb4 G4 | F2 F3 Ab3 C4 F4 | Db2 F3 Ab3 Db4 F4 | Bb1 F3 Bb3 Db4 F4",
            "C5:.75 G4:.75 C5:.5 Eb5 C5 | -:.5 Bb4:.5 G4:3 | Db5:.75 Ab4:.75 Db5:.5 F5 Db5 | C5:3 - |"
            "Eb5:.75 C5:.75 Eb5:.5 G5 Eb5 | F5:1.5 C5:.5 Ab4:2 | F5 Eb5 Db5 Ab4 | Bb4:2 Db5:2",
            mallet,
        ),
        b=Theme(
            "F2 F3 Ab3 C4 F4 | Db2 F3 Ab3 C4 F4 | Eb2 G3 Bb3 Eb4 G4 | C2 G3 C4 Eb4 G4 |"
            "F2 F3 Ab3 C4 F4 | Ab1 Ab3 C4 Eb4 Ab4 | Db2 Ab3 Db4 F4 Ab4 | G1 G3 B3 D4 G4",
            "F4:2 Ab4 C5 | C5:1.5 Bb4:.5 Ab4:2 | G4:2 Bb4:2 | G4:3 - | F4 Ab4 C5:2 | Eb5:2 C5:2 | Db5:2 Ab4:2 | B4:2 G4 -",
            reed,
        ),
        arpeggio_voice=mallet,
        arpeggio="1..1..2...1.3..2",
        bass="1-.1-.1-..1-8.1-",
        drums={"kick": "X..x......X.....", "tom": "......x.X.....x.", "rim": "....X..x....X...", "hat": "..x...x...x..xx."},
    ),
    # E Phrygian dominant, over hand drums.
    "Desert": Score(
        tempo=112,
        a=Theme(
            "E2 G#3 B3 E4 G#4 | E2 G#3 B3 D4 E4 | F2 A3 C4 F4 A4 | E2 G#3 B3 E4 G#4 |"
            "D2 A3 D4 F4 A4 | A1 A3 C4 E4 A4 | F2 A3 C4 E4 F4 | E2 G#3 B3 E4 G#4",
            "E4:.5 F4:.5 G#4:.5 A4:.5 B4:2 | B4:.5 C5:.25 B4:.25 A4:.5 G#4:.5 B4:2 | C5:1.5 B4:.5 A4 F4 | G#4:.5 F4:.5 E4:2 - |"
            "D5:1.5 E5:.5 F5 D5 | E5:.5 D5:.5 C5:.5 B4:.5 A4:2 | C5:.5 B4:.5 A4 F4 A4 | G#4:.5 F4:.5 E4:3",
            lute,
        ),
        b=Theme(
            "A1 A3 C4 E4 A4 | G1 G3 B3 D4 G4 | F2 F3 A3 C4 F4 | E2 G#3 B3 E4 G#4 |"
            "A1 A3 C4 E4 A4 | D2 A3 D4 F4 A4 | F2 A3 C4 F4 A4 | E2 G#3 B3 D4 E4",
            "E5:3 C5 | D5:2.5 C5:.5 B4 | C5:2 A4:1.5 C5:.5 | B4:3 - |"
            "A4 C5 E5:2 | F5:2.5 E5:.5 D5 | C5 D5:.5 C5:.5 A4:2 | B4:1.5 A4:.5 G#4 -",
            reed,
        ),
        arpeggio_voice=lute,
        arpeggio="1..2..1.3..2..1.",
        bass="1--1--5-1--1-.8-",
        drums={"kick": "X.......X.......", "tom": "X..x..X....x..x.", "rim": "..x.X..x..x.X.xx", "hat": "x.xxx.xxx.xxx.xx"},
        drum_decibels=-5,
    ),
    # F minor, a night drive.
    "City": Score(
        tempo=122,
        a=Theme(
            "F2 Ab3 C4 Eb4 F4 | F2 Ab3 C4 F4 G4 | Db2 Ab3 C4 Db4 F4 | Eb2 G3 Bb3 Eb4 G4 |"
            "F2 Ab3 C4 Eb4 F4 | Ab1 Ab3 C4 Eb4 Ab4 | Bb1 Ab3 Bb3 Db4 F4 | C2 G3 Bb3 C4 Eb4",
            "C5:.75 C5:.75 Ab4:.5 F4 Ab4:.5 Bb4:.5 | C5:1.5 Eb5:.5 C5 - | Db5:.75 C5:.75 Ab4:.5 F4 Ab4 | G4:1.5 Bb4:1.5 - |"
            "C5:.75 C5:.75 Ab4:.5 F4 C5 | Eb5:1.5 F5:.5 Eb5 C5 | Db5:.75 C5:.75 Bb4:.5 F4 Ab4 | G4:3 -",
            pluck,
        ),
        b=Theme(
            "Db2 Ab3 Db4 F4 Ab4 | Eb2 G3 Bb3 Eb4 G4 | C2 G3 C4 Eb4 G4 | F2 Ab3 C4 F4 Ab4 |"
            "Db2 Ab3 Db4 F4 Ab4 | Eb2 G3 Bb3 Eb4 G4 | C2 G3 C4 F4 G4 | C2 G3 C4 E4 G4",
            "F5:2.5 Eb5:.5 Db5 | Eb5:1.5 Bb4:2.5 | Eb5:1.5 G5:1.5 Eb5 | F5:1.5 C5:1.5 - |"
            "Db5 F5 Ab5:2 | G5:1.5 F5:.5 Eb5:2 | F5:2 C5:2 | E5:3 -",
            horn,
        ),
        arpeggio_voice=pluck,
        arpeggio="1324132413241432",
        bass="1.1-1.8-1.1-1.8-",
        drums={"kick": "X...X...X...X...", "snare": "....X.......X...", "hat": "x.X.x.Xxx.X.x.Xx"},
        drum_decibels=-4,
    ),
}
