#!/usr/bin/env python3
"""Draws the pictures of the gallery and of the locks wing (study, vault): shapes, digits and
symbols only, no words. Uses the drawing helpers of make_art.py. Also writes the wing's short
puzzle sounds (plain tones, 16-bit mono WAV) with the tone helper of make_sounds.py.

    python3 content/tools/make_locks_art.py      # rewrites content/Resources/Sample/Art/{Gallery,Study,Vault}/*.png
                                                 # and content/Resources/Sample/Minigames/LockSounds/*.wav

Sprites are read at 100 pixels per world unit."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import BACK_W, OUT as ART, Canvas, panelled_back, rgba, star  # noqa: E402
from make_sounds import RATE, tone, write_wav  # noqa: E402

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


SYMBOLS = {"Locks": keyhole, "Boards": grid, "Games": star}


def arch(c, x0, y0, x1, y1, color):
    """A door opening with a round top."""
    r = (x1 - x0) / 2
    c.circle((x0 + x1) / 2, y0 + r, r, color)
    c.rect(int(x0), int(y0 + r), int(x1), int(y1), color)


def gallery():
    c = panelled_back("#3A3446", (90, 6, "#332E3E"), "#2A2432", (50, 3, "#221E2A"))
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
    c = Canvas(180, 120, rgba("#6A5038"))
    c.rect(10, 10, 170, 110, rgba("#F0E0A8"))
    for k in range(4):
        c.rect(10 + k * 20, 10 + k * 25, 170 - k * 20, 35 + k * 25, rgba("#8A6A48"))
        c.rect(10 + k * 20, 30 + k * 25, 170 - k * 20, 35 + k * 25, rgba("#5A4030"))
    yield "Passage", c

    # A room not furnished yet: a plain back.
    c = Canvas(BACK_W, 1000, rgba("#40384A"))
    c.rect(0, 700, BACK_W, 1000, rgba("#2E2834"))
    yield "RoomBack", c


def digit_tile(d, w=100, h=100, fill="#E8E0D0", ink="#202020", edge="#705838"):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, rgba(edge))
    c.rect(5, 5, w - 5, h - 5, rgba(fill))
    c.text(str(d), w / 2, h / 2, max(2, h // 12), rgba(ink), outline=False)
    return c


def knob(r, body, mark):
    """A round knob whose mark points to the right (angle 0)."""
    c = Canvas(2 * r, 2 * r)
    c.circle(r, r, r, rgba("#202020"))
    c.circle(r, r, r - 4, rgba(body))
    c.circle(r, r, r * 0.25, rgba("#303030"))
    c.rect(r, r - max(3, r // 12), 2 * r - 8, r + max(3, r // 12), rgba(mark))
    c.triangle((2 * r - 4, r), (2 * r - 26, r - 14), (2 * r - 26, r + 14), rgba(mark))
    return c


def study():
    c = Canvas(BACK_W, 1000, rgba("#4A3A2E"))
    for y in range(0, 700, 40):
        c.rect(0, y, BACK_W, y + 2, rgba("#44352A"))
    c.rect(0, 700, BACK_W, 1000, rgba("#33261C"))
    yield "Back", c
    # Keypad keys 1..9.
    for d in range(1, 10):
        yield "Key%d" % d, digit_tile(d)
    c = Canvas(100, 100, rgba("#FFFFFF"))
    yield "KeyLit", c
    # The note with the cabinet's code.
    c = Canvas(180, 120, rgba("#C8B890"))
    c.rect(6, 6, 174, 114, rgba("#F4ECD0"))
    c.text("472", 90, 60, 6, rgba("#303060"), outline=False)
    yield "NoteCode", c
    for state in ("Closed", "Open"):
        c = Canvas(200, 160, rgba("#6A4A2A"))
        c.rect(10, 10, 190, 150, rgba("#7E5A34") if state == "Closed" else rgba("#1E140C"))
        if state == "Closed":
            c.rect(150, 70, 170, 90, rgba("#D8B040"))
        else:
            c.circle(100, 110, 22, rgba("#E8C850"))
        yield "Cabinet" + state, c
    # The clock's buttons and a picture of the hour to set (three o'clock).
    c = Canvas(80, 50, rgba("#505860"))
    c.triangle((20, 38), (60, 38), (40, 10), rgba("#F0F0F0"))
    yield "ButtonUp", c
    c = Canvas(130, 130)
    c.circle(65, 65, 62, rgba("#705838"))
    c.circle(65, 65, 55, rgba("#F4ECD0"))
    for k in range(12):
        a = k * math.pi / 6
        c.circle(65 + 46 * math.sin(a), 65 - 46 * math.cos(a), 3, rgba("#303030"))
    c.rect(62, 22, 68, 66, rgba("#202020"))
    c.rect(62, 61, 100, 68, rgba("#202020"))
    yield "ClockPicture", c
    c = Canvas(260, 150, rgba("#2A2A30"))
    c.rect(8, 8, 252, 142, rgba("#101014"))
    yield "ClockCase", c
    # The desk's dial and the picture of where it points when open (straight up).
    yield "Dial", knob(150, "#8A929A", "#F0E060")
    c = knob(50, "#8A929A", "#F0E060")
    turned = Canvas(120, 120, rgba("#F4ECD0"))
    for y in range(100):
        for x in range(100):
            p = c.px[y * 100 + x]
            if p[3]:
                turned.put(10 + y, 10 + 99 - x, tuple(p))
    yield "DialPicture", turned
    for state in ("Closed", "Open"):
        c = Canvas(240, 120, rgba("#8A5A30"))
        c.rect(16, 24, 224, 100, rgba("#6A4222") if state == "Closed" else rgba("#2A1A0E"))
        if state == "Open":
            c.circle(120, 62, 20, rgba("#E8C850"))
        yield "Drawer" + state, c
    c = Canvas(60, 60)
    c.circle(30, 30, 28, rgba("#203020"))
    c.circle(30, 30, 24, rgba("#40E060"))
    yield "Lamp", c
    # The television: a case, its knob and the pixel button; the tuned picture shows the vault's code.
    c = Canvas(300, 260, rgba("#5A4030"))
    c.rect(20, 20, 220, 200, rgba("#202428"))
    c.circle(260, 60, 16, rgba("#303030"))
    yield "TvCase", c
    yield "TvKnob", knob(100, "#A08060", "#FFFFFF")
    c = Canvas(120, 120, rgba("#FFFFFF"))
    yield "TvLayer", c
    c = Canvas(120, 120)
    c.text("518", 60, 60, 4, rgba("#FFFFFF"), outline=False)
    yield "TvNumber", c
    c = Canvas(50, 50, rgba("#303030"))
    c.rect(8, 8, 42, 42, rgba("#E05050"))
    yield "TvButton", c
    # Two moths on the clock's picture and the swatter that shoos them.
    c = Canvas(50, 40)
    c.triangle((25, 20), (2, 4), (6, 36), rgba("#8A7A60"))
    c.triangle((25, 20), (48, 4), (44, 36), rgba("#8A7A60"))
    c.rect(22, 6, 28, 36, rgba("#4A3A28"))
    yield "Moth", c
    c = Canvas(60, 120)
    c.rect(27, 50, 33, 120, rgba("#8A5A30"))
    c.rect(5, 0, 55, 50, rgba("#3A6AA0"))
    for k in range(10, 50, 10):
        c.rect(5, k, 55, k + 2, rgba("#2A4A70"))
        c.rect(5 + k, 0, 7 + k, 50, rgba("#2A4A70"))
    yield "Swatter", c
    # Two turning disks, each with a cup on its rim; the ring each turns in, the ball, the exit
    # cup and the latch across them.
    c = Canvas(70, 70)
    c.circle(35, 35, 34, rgba("#202020"))
    c.circle(35, 35, 31, rgba("#6A8AA0"))
    c.circle(35, 35, 6, rgba("#202020"))
    c.circle(35, 8, 8, rgba("#202020"))
    yield "Disk", c
    c = Canvas(80, 80)
    c.circle(40, 40, 39, rgba("#3A3028"), inner=36)
    yield "DiskRing", c
    c = Canvas(20, 20)
    c.circle(10, 10, 9, rgba("#E0E0E8"))
    c.circle(7, 7, 3, rgba("#FFFFFF"))
    yield "Ball", c
    c = Canvas(24, 24)
    c.circle(12, 12, 11, rgba("#40C060"), inner=7)
    yield "ExitCup", c
    c = Canvas(20, 150, rgba("#505860"))
    c.rect(4, 0, 8, 150, rgba("#707880"))
    yield "Latch", c
    # The television's solve button: a round lamp with a question mark.
    c = Canvas(50, 50)
    c.circle(25, 25, 24, rgba("#303030"))
    c.circle(25, 25, 20, rgba("#F0C040"))
    c.text("?", 25, 25, 4, rgba("#303030"), outline=False)
    yield "SolveButton", c
    # The generator's wheel with its crank handle, turned clockwise.
    c = Canvas(80, 80)
    c.circle(40, 40, 39, rgba("#303030"))
    c.circle(40, 40, 35, rgba("#8A7A60"))
    c.circle(40, 40, 8, rgba("#303030"))
    c.rect(38, 8, 42, 40, rgba("#303030"))
    c.circle(40, 12, 8, rgba("#C04040"))
    for k in range(3):
        a = -math.pi / 2 + k * 0.5
        c.circle(40 + 28 * math.cos(a + 2.2), 40 + 28 * math.sin(a + 2.2), 3, rgba("#F0F0F0"))
    yield "Generator", c
    c = Canvas(90, 90)
    c.circle(45, 45, 44, rgba("#504030"), inner=40)
    c.rect(0, 80, 90, 90, rgba("#504030"))
    yield "GeneratorBase", c
    c = Canvas(40, 40, rgba("#202020"))
    yield "CounterBack", c


def vault():
    c = Canvas(BACK_W, 1000, rgba("#3A4048"))
    for y in range(0, 700, 50):
        for x in range(-50 if (y // 50) % 2 else 0, BACK_W, 100):
            c.frame(x, y, x + 100, y + 50, rgba("#323840"), 3)
    c.rect(0, 700, BACK_W, 1000, rgba("#2A2E34"))
    yield "Back", c
    for d in range(10):
        c = Canvas(80, 100)
        c.text(str(d), 40, 50, 8, rgba("#F0F0F0"), outline=False)
        yield "Digit%d" % d, c
    c = Canvas(100, 300, rgba("#202020"))
    c.rect(6, 6, 94, 294, rgba("#505A64"))
    c.triangle((30, 40), (70, 40), (50, 14), rgba("#C0C8D0"))
    c.triangle((30, 260), (70, 260), (50, 286), rgba("#C0C8D0"))
    yield "Roller", c
    for state in ("Closed", "Open"):
        c = Canvas(200, 200, rgba("#606870"))
        c.rect(10, 10, 190, 190, rgba("#707880") if state == "Closed" else rgba("#181C20"))
        if state == "Closed":
            c.circle(100, 100, 30, rgba("#505860"))
        yield "Hatch" + state, c
    c = Canvas(30, 80, rgba("#C0A030"))
    yield "PinUp", c
    c = Canvas(30, 80, rgba("#806020"))
    yield "PinDown", c
    c = Canvas(80, 40)
    c.rect(0, 14, 60, 26, rgba("#C0C0C8"))
    c.triangle((56, 6), (56, 34), (80, 20), rgba("#C0C0C8"))
    yield "Pick", c
    c = Canvas(300, 220, rgba("#4A3A2A"))
    c.rect(10, 10, 290, 210, rgba("#2A2018"))
    yield "LockCase", c
    c = Canvas(80, 80)
    c.circle(40, 40, 38, rgba("#202020"))
    c.circle(40, 40, 34, rgba("#8050A0"))
    yield "SafeButton", c
    c = Canvas(50, 10, rgba("#FFFF00"))
    yield "Marker", c
    c = Canvas(50, 10, rgba("#00FF00"))
    yield "MarkerOk", c
    c = Canvas(20, 60, rgba("#E0E0E0"))
    yield "MasterKey", c
    for d in (1, 2):
        c = Canvas(80, 80)
        c.circle(40, 40, 38, rgba("#202020"))
        c.circle(40, 40, 34, rgba("#8050A0"))
        c.text(str(d), 40, 40, 5, rgba("#F0F0F0"), outline=False)
        yield "SafeButton%d" % d, c
    # The safe's case numbers its slots under the pieces.
    c = Canvas(300, 300, rgba("#505860"))
    c.rect(12, 12, 288, 288, rgba("#3A4048"))
    for d, x in ((1, 90), (2, 210)):
        c.text(str(d), x, 150, 4, rgba("#C0C8D0"), outline=False)
    yield "SafeCase", c
    # The light switches: a dark bulb under each key, the key's lit bulb, the picture of the
    # bulbs to light, the enter button.
    c = Canvas(50, 50)
    c.circle(25, 25, 24, rgba("#202020"))
    c.circle(25, 25, 20, rgba("#505050"))
    yield "LampOff", c
    c = Canvas(50, 50)
    c.circle(25, 25, 20, rgba("#FFE060"))
    yield "LampOn", c
    c = Canvas(110, 110, rgba("#E8E0D0"))
    c.frame(0, 0, 110, 110, rgba("#705838"), 5)
    for k, lit in enumerate((True, False, True, False)):
        x, y = 32 + (k % 2) * 46, 32 + (k // 2) * 46
        c.circle(x, y, 18, rgba("#202020"))
        c.circle(x, y, 15, rgba("#FFD040") if lit else rgba("#606060"))
    yield "SwitchesPicture", c
    c = Canvas(60, 40, rgba("#205020"))
    c.rect(4, 4, 56, 36, rgba("#40A040"))
    c.triangle((18, 20), (26, 30), (28, 26), rgba("#F0F0F0"))
    c.triangle((26, 30), (44, 10), (28, 26), rgba("#F0F0F0"))
    yield "Enter", c
    # Two wheels turned by holding their arrows; the picture of where their marks point.
    yield "Wheel", knob(35, "#9AA2AA", "#F0E060")
    # Hold-to-turn buttons: a round arrow, counter-clockwise (left) and clockwise (right).
    for name, sign in (("TurnLeft", -1), ("TurnRight", 1)):
        c = Canvas(44, 40, rgba("#404850"))
        for k in range(0, 271, 6):
            a = math.radians(-90 + sign * k)
            c.circle(22 + 11 * math.cos(a), 20 + 11 * math.sin(a), 2.4, rgba("#F0F0F0"))
        a = math.radians(-90 + sign * 270)
        tip = (22 + 11 * math.cos(a), 20 + 11 * math.sin(a))
        c.triangle((tip[0] - 6, tip[1] - sign * 6), (tip[0] + 6, tip[1] - sign * 6), (tip[0], tip[1] + sign * 5), rgba("#F0F0F0"))
        yield name, c
    c = Canvas(140, 80, rgba("#E8E0D0"))
    c.frame(0, 0, 140, 80, rgba("#705838"), 4)
    for cx, up in ((40, True), (100, False)):
        c.circle(cx, 40, 26, rgba("#707880"))
        if up:
            c.rect(37, 16, 43, 40, rgba("#C0A020"))
            c.triangle((40, 10), (32, 22), (48, 22), rgba("#C0A020"))
        else:
            c.rect(97, 40, 103, 64, rgba("#C0A020"))
            c.triangle((100, 70), (92, 58), (108, 58), rgba("#C0A020"))
    yield "WheelsPicture", c
    c = Canvas(150, 120, rgba("#5A6068"))
    for x in range(10, 150, 20):
        c.rect(x, 10, x + 8, 110, rgba("#4A5058"))
    yield "WheelsCover", c
    for d in range(10):
        c = Canvas(40, 50)
        c.text(str(d), 20, 25, 5, rgba("#FF5040"), outline=False)
        yield "Small%d" % d, c
    for d in range(10):
        c = Canvas(80, 100)
        c.text(str(d), 40, 50, 8, rgba("#F0C040"), outline=False)
        yield "Gold%d" % d, c
    # The floor's mosaic: tiles with symbols; the mark of a tile found.
    def tile(draw):
        c = Canvas(40, 40, rgba("#6A6258"))
        c.rect(2, 2, 38, 38, rgba("#D8CCB0"))
        draw(c)
        return c
    ink = rgba("#3A3028")
    yield "TileKeyhole", tile(lambda c: keyhole(c, 20, 20, 13, ink))
    yield "TileStar", tile(lambda c: star(c, 20, 20, 14, ink))
    yield "TileGrid", tile(lambda c: grid(c, 20, 20, 12, ink))
    yield "TileCircle", tile(lambda c: c.circle(20, 20, 12, ink, inner=7))
    yield "TileTriangle", tile(lambda c: c.triangle((8, 31), (32, 31), (20, 9), ink))
    c = Canvas(40, 40)
    c.frame(0, 0, 40, 40, rgba("#40E060"), 4)
    yield "TileMark", c
    # The winch: a reel cranked clockwise (its static ring shows where to crank), an arm that
    # bends as it winds, and the bucket it lifts.
    c = Canvas(80, 80)
    c.circle(40, 40, 39, rgba("#303030"))
    c.circle(40, 40, 35, rgba("#7A6A50"))
    c.rect(37, 6, 43, 40, rgba("#303030"))
    c.circle(40, 10, 7, rgba("#C0C0C0"))
    c.circle(40, 40, 8, rgba("#303030"))
    yield "Reel", c
    c = Canvas(90, 90)
    c.circle(45, 45, 44, rgba("#3A3028"), inner=40)
    yield "ReelBase", c
    c = Canvas(20, 140)
    c.rect(6, 0, 14, 140, rgba("#8A6A40"))
    c.rect(9, 0, 11, 140, rgba("#D0C090"))
    yield "Arm", c
    c = Canvas(60, 50)
    c.triangle((4, 10), (56, 10), (12, 48), rgba("#7A5A30"))
    c.triangle((56, 10), (48, 48), (12, 48), rgba("#7A5A30"))
    c.rect(4, 6, 56, 12, rgba("#505050"))
    yield "Bucket", c
    for state in ("Closed", "Open"):
        c = Canvas(180, 120, rgba("#707070"))
        c.rect(8, 8, 172, 112, rgba("#909090") if state == "Closed" else rgba("#181818"))
        if state == "Open":
            c.circle(90, 70, 26, rgba("#C89A3A"))
            keyhole(c, 90, 70, 18, rgba("#2A2030"))
        yield "Strongbox" + state, c


def sounds():
    """Puzzle feedback: a step tick, an opening chime, a refusal buzz, a turning rattle, a drop."""
    yield "Tick", tone(1400, 0.03, 0.5, 0.002, 0.02)
    yield "Unlock", tone(660, 0.09, 0.4) + tone(880, 0.09, 0.4) + tone(1320, 0.16, 0.4)
    yield "Locked", [a + b for a, b in zip(tone(140, 0.25, 0.35), tone(147, 0.25, 0.35))]
    rng = random.Random(7)
    rattle = []
    for k in range(10):
        rattle += tone(700 + rng.randint(0, 300), 0.012, 0.25, 0.001, 0.008) + [0.0] * int(0.038 * RATE)
    yield "Turn", rattle
    yield "Drop", [v for f in (900, 700, 500) for v in tone(f, 0.05, 0.4, 0.002, 0.02)]


def main():
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ART)
    for folder, pictures in (("Gallery", gallery()), ("Study", study()), ("Vault", vault())):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, c in pictures:
            path = os.path.join(out, folder, name + ".png")
            with open(path, "wb") as f:
                f.write(c.png())
            print(path)
    folder = os.path.join(out, "..", "Minigames", "LockSounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in sounds():
        path = os.path.normpath(os.path.join(folder, name + ".wav"))
        write_wav(path, samples)
        print(path)


if __name__ == "__main__":
    main()
