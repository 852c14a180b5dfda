#!/usr/bin/env python3
"""Draws the pictures of the gallery and of the locks wing (study, vault): shapes, digits and
symbols only, no words. Uses the drawing helpers of make_art.py.

    python3 content/tools/make_locks_art.py      # rewrites content/Resources/Sample/Art/{Gallery,Study,Vault}/*.png

Sprites are read at 100 pixels per world unit."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import BACK_W, Canvas, rgba  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Sample", "Art")

# One colour and one symbol per wing: locks (a keyhole), boards (a grid), games (a star).
WINGS = {"Locks": "#C89A3A", "Boards": "#4A8AC8", "Games": "#5AB05A"}


def keyhole(c, cx, cy, r, color):
    c.circle(cx, cy - r * 0.35, r * 0.5, color)
    c.triangle((cx - r * 0.45, cy + r * 0.9), (cx + r * 0.45, cy + r * 0.9), (cx, cy - r * 0.3), color)


def grid(c, cx, cy, r, color):
    s = r * 0.55
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            x, y = cx + i * s * 1.15, cy + j * s * 1.15
            c.rect(int(x - s / 2), int(y - s / 2), int(x + s / 2), int(y + s / 2), color)


def star(c, cx, cy, r, color):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    for k in range(10):
        c.triangle((cx, cy), pts[k], pts[(k + 1) % 10], color)


SYMBOLS = {"Locks": keyhole, "Boards": grid, "Games": star}


def arch(c, x0, y0, x1, y1, color):
    """A door opening with a round top."""
    r = (x1 - x0) / 2
    c.circle((x0 + x1) / 2, y0 + r, r, color)
    c.rect(int(x0), int(y0 + r), int(x1), int(y1), color)


def gallery():
    c = Canvas(BACK_W, 1000, rgba("#3A3446"))
    for x in range(0, BACK_W, 90):
        c.rect(x, 0, x + 6, 700, rgba("#332E3E"))
    c.rect(0, 700, BACK_W, 1000, rgba("#2A2432"))
    for y in range(720, 1000, 50):
        c.rect(0, y, BACK_W, y + 3, rgba("#221E2A"))
    yield "Back", c

    # A room's door: the wing's colour and symbol, and one or two dots for the first or second room.
    for wing, color in WINGS.items():
        for n in (1, 2):
            c = Canvas(120, 190)
            arch(c, 0, 0, 120, 190, rgba("#20182A"))
            arch(c, 8, 8, 112, 190, rgba(color))
            arch(c, 16, 16, 104, 190, rgba("#2A2030"))
            c.circle(60, 70, 30, rgba(color))
            SYMBOLS[wing](c, 60, 70, 22, rgba("#2A2030"))
            for k in range(n):
                x = 60 + (k - (n - 1) / 2) * 26
                c.circle(x, 130, 9, rgba(color))
            yield "Door%s%d" % (wing, n), c

    # A seal's socket and the seal set in it.
    c = Canvas(90, 90)
    c.circle(45, 45, 42, rgba("#1C1822"))
    c.circle(45, 45, 42, rgba("#8A8294"), inner=36)
    yield "SealEmpty", c
    for wing, color in WINGS.items():
        c = Canvas(90, 90)
        c.circle(45, 45, 42, rgba(color))
        c.circle(45, 45, 42, rgba("#F4E8C8"), inner=37)
        SYMBOLS[wing](c, 45, 45, 26, rgba("#2A2030"))
        yield "Seal" + wing, c

    # The way out: barred while a seal is missing, lit when all three are set.
    for state in ("Closed", "Open"):
        c = Canvas(160, 220)
        arch(c, 0, 0, 160, 220, rgba("#6A6070"))
        arch(c, 12, 12, 148, 220, rgba("#F8F0C0") if state == "Open" else rgba("#141018"))
        if state == "Closed":
            for x in (36, 62, 88, 114):
                c.rect(x, 20, x + 10, 220, rgba("#7A7280"))
        else:
            c.triangle((50, 150), (110, 150), (80, 110), rgba("#C8A040"))
            c.rect(70, 150, 90, 190, rgba("#C8A040"))
        yield "Exit" + state, c

    # The way back to the gallery or the hall: an opening with an arrow down.
    c = Canvas(120, 150)
    arch(c, 0, 0, 120, 150, rgba("#6A6070"))
    arch(c, 10, 10, 110, 150, rgba("#141018"))
    c.triangle((34, 80), (86, 80), (60, 122), rgba("#F0E8D8"))
    c.rect(52, 44, 68, 82, rgba("#F0E8D8"))
    yield "DoorBack", c

    # The hall's passage once the gem is set: steps going down into light.
    c = Canvas(180, 120)
    c.rect(0, 0, 180, 120, rgba("#6A5038"))
    c.rect(10, 10, 170, 110, rgba("#F0E0A8"))
    for k in range(4):
        c.rect(10 + k * 20, 10 + k * 25, 170 - k * 20, 35 + k * 25, rgba("#8A6A48"))
        c.rect(10 + k * 20, 30 + k * 25, 170 - k * 20, 35 + k * 25, rgba("#5A4030"))
    yield "Passage", c

    # A room not furnished yet: a plain back.
    c = Canvas(BACK_W, 1000, rgba("#40384A"))
    c.rect(0, 700, BACK_W, 1000, rgba("#2E2834"))
    yield "RoomBack", c


def main():
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ART)
    for folder, pictures in (("Gallery", gallery()),):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, c in pictures:
            path = os.path.join(out, folder, name + ".png")
            with open(path, "wb") as f:
                f.write(c.png())
            print(path)


if __name__ == "__main__":
    main()
