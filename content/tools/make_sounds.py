#!/usr/bin/env python3
"""Writes the sample's sounds under content/Resources/Sounds: the interface click, a lock's clank, a
switch's click and three short music loops, as 16-bit mono WAV made from plain tones. Run from anywhere; it overwrites the files."""

import math
import struct
import wave
from pathlib import Path

RATE = 11025
OUT = Path(__file__).resolve().parent.parent / "Resources" / "Sounds"


def write_wav(path, samples):
    """Samples in [-1, 1] as 16-bit mono WAV at RATE."""
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    write_wav(OUT / (name + ".wav"), samples)


def tone(freq, seconds, volume=0.5, attack=0.01, release=0.05):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(volume * env * math.sin(2 * math.pi * freq * t))
    return out


def melody(notes, beat, volume=0.35):
    out = []
    for freq in notes:
        if freq:
            out += [a + 0.5 * b for a, b in zip(tone(freq, beat, volume), tone(freq * 2, beat, volume * 0.3))]
        else:
            out += [0.0] * int(beat * RATE)
    return out


def click():
    out = tone(1800, 0.035, 0.6, 0.002, 0.02)
    return out + tone(900, 0.03, 0.3, 0.002, 0.02)


def clank():
    out = tone(220, 0.06, 0.6, 0.002, 0.04) + [0.0] * int(0.05 * RATE)
    return out + [a + b for a, b in zip(tone(660, 0.18, 0.45, 0.002, 0.15), tone(990, 0.18, 0.2, 0.002, 0.12))]


def switch():
    return tone(1200, 0.02, 0.5, 0.001, 0.015) + [0.0] * int(0.04 * RATE) + tone(700, 0.03, 0.4, 0.001, 0.02)


C4, D4, E4, F4, G4, A4, B4, C5 = 261.6, 293.7, 329.6, 349.2, 392.0, 440.0, 493.9, 523.3

write("ui-click", click())
write("lock-open", clank())
write("lamp-switch", switch())
write("music-calm", melody([C4, E4, G4, E4, F4, A4, G4, None] * 2, 0.4))
write("music-mystery", melody([A4, None, E4, F4, None, D4, E4, None] * 2, 0.45, 0.3))
write("music-tense", melody([E4, F4, E4, F4, B4, C5, B4, None] * 2, 0.3, 0.3))
