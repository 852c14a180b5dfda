#!/usr/bin/env python3
"""Draws the pictures of the boards wing (library, workshop): shapes, digits and symbols only,
no words. Uses the drawing helpers of make_art.py.

    python3 content/tools/make_boards_art.py     # rewrites content/Resources/Sample/Art/{Library,Workshop}/*.png

Sprites are read at 100 pixels per world unit."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import BACK_W, OUT as ART, Canvas, panelled_back, rgba, star  # noqa: E402

WOOD = "#6A4A30"
DARK = "#2A2030"
GOLD = "#D8B048"
# The door rings' four markers and the colours the clue shows them in.
MARKERS = {"w": "#F4F0E8", "b": "#3A6AD8", "e": "#30A860", "y": "#E8C830"}
# Symbols of the letter blocks: sun, moon, star.
SYMBOL_COLOURS = {"S": "#F0B030", "M": "#C8D0E8", "T": "#E8E060"}


def cross(c, cx, cy, r, color, t):
    for k in range(-r, r + 1):
        c.rect(int(cx + k - t / 2), int(cy + k - t / 2), int(cx + k + t / 2), int(cy + k + t / 2), color)
        c.rect(int(cx + k - t / 2), int(cy - k - t / 2), int(cx + k + t / 2), int(cy - k + t / 2), color)


def sun(c, cx, cy, r, color):
    for k in range(8):
        a = k * math.pi / 4
        c.triangle((cx + r * math.cos(a), cy + r * math.sin(a)),
                   (cx + r * 0.55 * math.cos(a + 0.3), cy + r * 0.55 * math.sin(a + 0.3)),
                   (cx + r * 0.55 * math.cos(a - 0.3), cy + r * 0.55 * math.sin(a - 0.3)), color)
    c.circle(cx, cy, r * 0.55, color)


def moon(c, cx, cy, r, color, back):
    c.circle(cx, cy, r, color)
    c.circle(cx + r * 0.45, cy - r * 0.2, r * 0.8, back)


SYMBOLS = {"S": sun, "M": lambda c, x, y, r, col: moon(c, x, y, r, col, rgba(DARK)), "T": star}


def arrow(c, cx, cy, r, color, direction):
    """A thick arrow pointing (dx, dy) in picture axes (y down)."""
    dx, dy = direction
    px, py = -dy, dx
    tip = (cx + dx * r, cy + dy * r)
    base = (cx + dx * r * 0.1, cy + dy * r * 0.1)
    c.triangle(tip, (base[0] + px * r * 0.7, base[1] + py * r * 0.7), (base[0] - px * r * 0.7, base[1] - py * r * 0.7), color)
    for k in range(int(r * 0.9)):
        x = cx - dx * (r * 0.8 - k)
        y = cy - dy * (r * 0.8 - k)
        c.rect(int(x - r * 0.22), int(y - r * 0.22), int(x + r * 0.22), int(y + r * 0.22), color)


def tile(label, face, ink, size=100):
    c = Canvas(size, size, rgba("#1A1418"))
    c.rect(4, 4, size - 4, size - 4, rgba(face))
    c.frame(4, 4, size - 4, size - 4, rgba("#FFFFFF", 90), 3)
    if label:
        c.text(label, size / 2, size / 2, max(2, size // (len(label) * 8)), rgba(ink))
    return c


def common():
    c = Canvas(440, 760, rgba("#201A22"))
    c.frame(0, 0, 440, 760, rgba(GOLD), 8)
    yield "Panel", c
    c = Canvas(80, 80)
    c.circle(40, 40, 38, rgba("#3A3040"))
    c.circle(40, 40, 38, rgba(GOLD), inner=33)
    cross(c, 40, 40, 16, rgba("#F0E8D8"), 7)
    yield "Close", c
    for name, d in (("ArrowLeft", (-1, 0)), ("ArrowRight", (1, 0)), ("ArrowUp", (0, -1)), ("ArrowDown", (0, 1))):
        c = Canvas(80, 80)
        c.circle(40, 40, 38, rgba("#3A3448"))
        arrow(c, 40, 40, 26, rgba("#F0E8D8"), d)
        yield name, c
    c = Canvas(60, 60)
    c.circle(30, 30, 26, rgba("#2A2A2A"))
    c.circle(30, 30, 22, rgba("#FFD040"))
    yield "LampOn", c
    c = Canvas(60, 60)
    c.circle(30, 30, 26, rgba("#2A2A2A"))
    c.circle(30, 30, 22, rgba("#4A4440"))
    yield "LampOff", c
    for d in range(10):
        yield "Digit%d" % d, tile(str(d), "#E8D8B0", "#30241C")
    # A dial's turn button: a curved arrow round a dot.
    c = Canvas(120, 120)
    c.circle(60, 60, 56, rgba("#5A5A64"))
    c.circle(60, 60, 36, rgba("#F0E8D8"), inner=26)
    c.rect(20, 60, 60, 100, rgba("#5A5A64"))
    c.triangle((14, 60), (46, 60), (30, 84), rgba("#F0E8D8"))
    yield "Turn", c


def library():
    c = Canvas(BACK_W, 1000, rgba("#3A2A22"))
    for y in (120, 330, 540):
        c.rect(0, y, BACK_W, y + 18, rgba("#5A3E28"))
        x = 10
        k = 0
        while x < BACK_W - 30:
            w = 22 + (k * 7) % 18
            h = 120 + (k * 13) % 60
            c.rect(x, y - h, x + w, y, rgba(["#6A3030", "#30506A", "#3A6A3A", "#6A5A30"][k % 4]))
            x += w + 4
            k += 1
    c.rect(0, 700, BACK_W, 1000, rgba("#2A1E18"))
    yield "Back", c

    # The bookcase's three sliders: handle, track and the notch of the target.
    c = Canvas(90, 40, rgba("#C8B890"))
    c.rect(0, 16, 90, 24, rgba("#8A2020"))
    yield "SliderHandle", c
    c = Canvas(24, 400, rgba("#2A2020"))
    c.frame(0, 0, 24, 400, rgba("#8A7A60"), 3)
    yield "SliderTrack", c
    # The clue: three books, each with its gold band at the height the slider wants.
    c = Canvas(160, 130, rgba("#2A1E18"))
    for i, band in enumerate((0.25, 0.75, 0.5)):
        x = 18 + i * 48
        c.rect(x, 10, x + 36, 120, rgba(["#6A3030", "#30506A", "#3A6A3A"][i]))
        y = int(120 - band * 110)
        c.rect(x, y - 5, x + 36, y + 5, rgba(GOLD))
    yield "Spines", c
    for state in ("Closed", "Open"):
        c = Canvas(160, 150, rgba(WOOD))
        c.frame(0, 0, 160, 150, rgba("#3A2618"), 6)
        if state == "Open":
            c.rect(14, 14, 146, 136, rgba("#1A120C"))
            c.circle(80, 75, 24, rgba(GOLD))
        else:
            for i in range(3):
                c.rect(20 + i * 44, 20, 52 + i * 44, 130, rgba("#8A6A48"))
        yield "Bookcase" + state, c

    # The grid board's tiles, a frame round it and the solve button (a lit bulb).
    for d in range(1, 16):
        yield "Tile%d" % d, tile(str(d), "#D8C8A0", "#3A2A1C")
    c = Canvas(80, 80)
    c.circle(40, 34, 24, rgba("#FFE070"))
    c.rect(30, 56, 50, 72, rgba("#8A8A8A"))
    yield "Bulb", c
    for state in ("Closed", "Open"):
        c = Canvas(150, 150, rgba("#4A3A2A"))
        for i in range(4):
            for j in range(4):
                if state == "Open" or (i, j) != (3, 3):
                    c.rect(10 + i * 33, 10 + j * 33, 38 + i * 33, 38 + j * 33, rgba("#D8C8A0" if state == "Open" else "#A89878"))
        yield "TileBox" + state, c

    # The desk: photos of one to four dots, the frame that shows their order, the symbol blocks,
    # their slots and the card that shows the row to spell.
    for n in range(1, 5):
        c = Canvas(120, 90, rgba("#F0E8D8"))
        c.rect(6, 6, 114, 84, rgba("#5A7A9A"))
        for k in range(n):
            c.circle(60 + (k - (n - 1) / 2) * 24, 45, 9, rgba("#F8F0D0"))
        yield "Photo%d" % n, c
    c = Canvas(200, 70, rgba("#3A2A1C"))
    for n in range(1, 5):
        x = 25 + (n - 1) * 50
        for k in range(n):
            c.circle(x, 12 + k * 14, 5, rgba("#F8F0D0"))
    yield "PhotoOrder", c
    for letter, colour in SYMBOL_COLOURS.items():
        c = Canvas(80, 80)
        c.rect(0, 0, 80, 80, rgba(DARK))
        SYMBOLS[letter](c, 40, 40, 28, rgba(colour))
        yield "Block" + letter, c
    c = Canvas(90, 90)
    c.frame(0, 0, 90, 90, rgba("#8A7A60"), 5)
    yield "BlockSlot", c
    c = Canvas(210, 80, rgba("#E8DCC0"))
    for i, letter in enumerate("MTS"):
        SYMBOLS[letter](c, 40 + i * 65, 40, 26, rgba(SYMBOL_COLOURS[letter]) if letter != "M" else rgba("#6A7AA8"))
    yield "SymbolCard", c
    for state in ("Closed", "Open"):
        c = Canvas(200, 120, rgba(WOOD))
        c.rect(10, 10, 190, 110, rgba("#8A6A48" if state == "Closed" else "#1A120C"))
        c.rect(85, 50, 115, 62, rgba(GOLD))
        yield "Desk" + state, c

    # The easel's strips: a landscape cut in nine squares, each with a white dot in its upper
    # left corner so that a turned strip shows; the small whole picture is the model.
    big = Canvas(900, 100, rgba("#80B0E0"))
    big.rect(0, 70, 900, 100, rgba("#3A8A3A"))
    for cx, r, col in ((120, 60, "#4AA04A"), (420, 80, "#2E7A2E"), (760, 70, "#4AA04A")):
        big.circle(cx, 110, r, rgba(col))
    sun(big, 610, 35, 26, rgba("#F8C830"))
    big.rect(240, 30, 252, 80, rgba("#6A4A30"))
    big.circle(246, 28, 18, rgba("#2E6A2E"))
    yield "Landscape", big
    for k in range(9):
        c = Canvas(100, 100)
        for y in range(100):
            for x in range(100):
                c.px[y * 100 + x] = list(big.px[y * 900 + k * 100 + x])
        c.frame(0, 0, 100, 100, rgba("#1A1418"), 3)
        c.circle(16, 16, 8, rgba("#FFFFFF"))
        c.circle(16, 16, 8, rgba("#1A1418"), inner=6)
        yield "Strip%d" % k, c
    # The picture circles: a ring round three digits and the arrow of the way it turns.
    c = Canvas(190, 190)
    c.circle(95, 95, 92, rgba("#6A5A4A"), inner=80)
    yield "DigitCircle", c
    c = Canvas(80, 60)
    arrow(c, 40, 30, 26, rgba(GOLD), (1, 0))
    yield "CircleArrow", c
    c = Canvas(80, 80)
    c.triangle((40, 8), (12, 62), (68, 62), rgba(GOLD))
    c.circle(40, 66, 8, rgba(GOLD))
    yield "Bell", c
    for state in ("Closed", "Open"):
        c = Canvas(150, 150, rgba("#4A3A2A"))
        c.rect(10, 10, 140, 140, rgba("#80B0E0" if state == "Open" else "#6A5A4A"))
        if state == "Open":
            sun(c, 100, 50, 26, rgba("#F8C830"))
        yield "Easel" + state, c

    # The cabinet: its glasses (a cup whose foot shows which way is up), the card that shows three
    # of four upright, and the cabinet itself.
    c = Canvas(80, 80)
    c.triangle((12, 8), (68, 8), (40, 52), rgba("#B8D8E8"))
    c.rect(36, 50, 44, 68, rgba("#B8D8E8"))
    c.rect(22, 66, 58, 74, rgba("#B8D8E8"))
    yield "Glass", c
    c = Canvas(200, 70, rgba("#E8DCC0"))
    for i in range(4):
        x = 28 + i * 48
        if i == 3:
            c.triangle((x - 16, 20), (x - 16, 50), (x + 14, 35), rgba("#5A7A9A"))
            c.rect(x + 12, 31, x + 22, 39, rgba("#5A7A9A"))
        else:
            c.triangle((x - 15, 10), (x + 15, 10), (x, 40), rgba("#5A7A9A"))
            c.rect(x - 3, 40, x + 3, 52, rgba("#5A7A9A"))
            c.rect(x - 10, 52, x + 10, 58, rgba("#5A7A9A"))
    yield "GlassCard", c
    for state in ("Closed", "Open"):
        c = Canvas(150, 170, rgba(WOOD))
        c.frame(0, 0, 150, 170, rgba("#3A2618"), 6)
        c.rect(12, 12, 138, 158, rgba("#8A6A48" if state == "Closed" else "#1A120C"))
        if state == "Open":
            c.triangle((50, 60), (100, 60), (75, 100), rgba("#B8D8E8"))
        yield "Cabinet" + state, c

    # The vault door's rings and markers, the clue of the markers' order, the door itself.
    for name, r in (("RingUp", 100), ("RingMiddle", 100), ("RingDown", 100)):
        c = Canvas(2 * r, 2 * r)
        c.circle(r, r, r - 2, rgba("#8A8090"), inner=r - 22)
        for k in range(4):
            a = k * math.pi / 2
            c.circle(r + (r - 12) * math.cos(a), r + (r - 12) * math.sin(a), 5, rgba("#3A3440"))
        yield name, c
    for m, colour in MARKERS.items():
        c = Canvas(40, 40)
        c.circle(20, 20, 18, rgba("#1A1418"))
        c.circle(20, 20, 15, rgba(colour))
        yield "Marker_" + m, c
    c = Canvas(200, 60, rgba("#E8DCC0"))
    for i, m in enumerate("wbey"):
        c.circle(30 + i * 47, 30, 16, rgba("#1A1418"))
        c.circle(30 + i * 47, 30, 13, rgba(MARKERS[m]))
    yield "MarkerCard", c
    for state in ("Closed", "Open"):
        c = Canvas(180, 240, rgba("#5A5060"))
        c.frame(0, 0, 180, 240, rgba("#2A2430"), 8)
        if state == "Open":
            c.rect(16, 16, 164, 240, rgba("#F8F0C0"))
        else:
            for k in range(3):
                c.circle(90, 60 + k * 60, 26, rgba("#8A8090"), inner=18)
        yield "Vault" + state, c


def flame(c, cx, cy, r):
    c.triangle((cx, cy - r), (cx - r * 0.6, cy + r * 0.6), (cx + r * 0.6, cy + r * 0.6), rgba("#F08020"))
    c.circle(cx, cy + r * 0.3, r * 0.35, rgba("#F8D040"))


def leaf(c, cx, cy, r, color):
    c.circle(cx, cy, r * 0.6, rgba(color))
    c.triangle((cx, cy - r), (cx - r * 0.55, cy - r * 0.2), (cx + r * 0.55, cy - r * 0.2), rgba(color))
    c.rect(int(cx - 2), int(cy + r * 0.4), int(cx + 2), int(cy + r), rgba("#2A5020"))


def lab():
    """The chemistry set: its bottle, liquids, tools, heaps and the recipe card."""
    c = Canvas(120, 160)
    c.rect(45, 6, 75, 50, rgba("#D8E0E8", 140))
    c.circle(60, 105, 52, rgba("#D8E0E8", 140))
    yield "LabBottle", c
    for name, colour in (("LabRed", "#D83030"), ("LabBlue", "#3060D8"), ("LabGreen", "#30B050")):
        c = Canvas(120, 160)
        c.circle(60, 115, 40, rgba(colour))
        yield name + "Liquid", c
        if name == "LabGreen":
            continue  # green is made in the bottle
        c = Canvas(80, 100)
        c.rect(30, 6, 50, 30, rgba("#D8E0E8", 180))
        c.circle(40, 64, 32, rgba("#D8E0E8", 180))
        c.circle(40, 70, 24, rgba(colour))
        yield name + "Flask", c
    c = Canvas(120, 160)
    for x, y in ((44, 96), (70, 86), (58, 120), (80, 110)):
        c.circle(x, y, 7, rgba("#FFFFFF", 200), inner=4)
    yield "LabBubbles", c
    c = Canvas(120, 160)
    c.rect(30, 128, 90, 150, rgba("#A89878"))
    yield "LabPowderIn", c
    c = Canvas(90, 90)
    c.rect(20, 30, 70, 86, rgba("#8A7A60"))
    c.rect(16, 20, 74, 32, rgba("#5A4A38"))
    c.circle(45, 62, 14, rgba("#C8B890"))
    yield "LabJar", c
    c = Canvas(100, 70)
    c.rect(10, 50, 90, 66, rgba("#5A5A66"))
    flame(c, 50, 28, 24)
    yield "LabBurner", c
    c = Canvas(90, 90)
    leaf(c, 45, 45, 40, "#40A040")
    yield "LabLeaves", c
    c = Canvas(110, 60)
    c.triangle((5, 55), (55, 10), (105, 55), rgba("#A89878"))
    yield "LabHeap", c
    c = Canvas(160, 70, rgba("#2A2030", 200))
    arrow(c, 40, 35, 26, rgba("#E8DCC0"), (-1, 0))
    arrow(c, 120, 35, 26, rgba("#E8DCC0"), (1, 0))
    yield "LabSwiper", c
    c = Canvas(120, 120)
    c.circle(60, 60, 56, rgba("#F8E060", 110))
    yield "LabGlow", c
    # The recipe card: red, flame, blue, flame, powder, sweep left, sweep right, leaves.
    c = Canvas(400, 60, rgba("#E8DCC0"))
    x = 25
    c.circle(x, 30, 16, rgba("#D83030")); x += 48
    flame(c, x, 30, 18); x += 48
    c.circle(x, 30, 16, rgba("#3060D8")); x += 48
    flame(c, x, 30, 18); x += 48
    c.triangle((x - 18, 44), (x, 14), (x + 18, 44), rgba("#8A7A60")); x += 48
    arrow(c, x, 30, 18, rgba("#2A2030"), (-1, 0)); x += 48
    arrow(c, x, 30, 18, rgba("#2A2030"), (1, 0)); x += 48
    leaf(c, x, 30, 22, "#40A040")
    yield "LabCard", c
    for state in ("Closed", "Open"):
        c = Canvas(70, 90)
        c.rect(28, 4, 42, 30, rgba("#D8E0E8", 190))
        c.circle(35, 58, 28, rgba("#D8E0E8", 190))
        c.circle(35, 62, 20, rgba("#30B050" if state == "Open" else "#6A6A7A"))
        yield "Lab" + state, c


def workshop():
    c = panelled_back("#2E3438", (120, 8, "#262C30"), "#22262A", (60, 4, "#1A1E22"))
    yield "Back", c

    # The boiler: pump handle (up and pressed), the runner and its tube with the safe band,
    # the gauge and its fill, the valve, the burner knob and its flame.
    for state, lift in (("Up", 0), ("Down", 30)):
        c = Canvas(120, 120)
        c.rect(50, 30 + lift, 70, 120, rgba("#8A8A90"))
        c.rect(10, 20 + lift, 110, 40 + lift, rgba("#C84030"))
        yield "Handle" + state, c
    c = Canvas(60, 400, rgba("#1A2026"))
    c.frame(0, 0, 60, 400, rgba("#8A9AA8"), 4)
    yield "Tube", c
    c = Canvas(50, 30, rgba("#F0F0F0"))
    yield "Runner", c
    c = Canvas(60, 100)
    c.rect(0, 0, 60, 100, rgba("#40C060", 120))
    yield "SafeBand", c
    c = Canvas(80, 360, rgba("#1A2026"))
    c.frame(0, 0, 80, 360, rgba("#8A9AA8"), 4)
    for k in range(1, 4):
        y = 360 - 45 - 40 * k
        c.rect(4, y - 2, 76, y + 2, rgba(GOLD))
    yield "Gauge", c
    c = Canvas(64, 40, rgba("#40A0E0"))
    yield "GaugeFill", c
    c = Canvas(100, 100)
    c.circle(50, 50, 44, rgba("#A03030"))
    c.rect(20, 44, 80, 56, rgba("#F0E0D0"))
    c.rect(44, 20, 56, 80, rgba("#F0E0D0"))
    yield "Valve", c
    c = Canvas(100, 100)
    c.circle(50, 50, 44, rgba("#5A5A60"))
    c.circle(50, 50, 30, rgba("#9A9AA0"))
    c.rect(46, 10, 54, 50, rgba("#E04020"))
    yield "Knob", c
    c = Canvas(100, 120)
    c.triangle((50, 0), (10, 110), (90, 110), rgba("#F08020"))
    c.triangle((50, 40), (28, 110), (72, 110), rgba("#F8E040"))
    yield "Flame", c
    for state in ("Cold", "Warm"):
        c = Canvas(170, 200, rgba("#5A5050"))
        c.frame(0, 0, 170, 200, rgba("#2A2424"), 8)
        c.circle(85, 80, 40, rgba("#8A9AA8"))
        if state == "Warm":
            c.triangle((85, 130), (60, 190), (110, 190), rgba("#F08020"))
        yield "Boiler" + state, c

    # The bar chest: bars, the key bar and the goal; the head grid: heads, cells, exits and
    # holes; the sliding crate; the slot-ring box's pieces.
    c = Canvas(100, 40, rgba("#9A6A3A"))
    c.frame(0, 0, 100, 40, rgba("#4A2A10"), 4)
    yield "Bar", c
    c = Canvas(100, 40)
    c.rect(0, 0, 100, 40, rgba(GOLD))
    c.frame(0, 0, 100, 40, rgba("#6A5010"), 4)
    yield "KeyBar", c
    c = Canvas(40, 100, rgba("#40C060"))
    yield "Goal", c
    c = Canvas(40, 40)
    c.circle(20, 20, 17, rgba("#E8C890"))
    c.circle(14, 17, 3, rgba("#2A2020"))
    c.circle(26, 17, 3, rgba("#2A2020"))
    c.rect(14, 26, 26, 29, rgba("#2A2020"))
    yield "Head", c
    c = Canvas(100, 100)
    c.rect(3, 3, 97, 97, rgba("#3A4A5A"))
    yield "Cell", c
    c = Canvas(100, 100)
    c.rect(3, 3, 97, 97, rgba("#40C060"))
    arrow(c, 50, 50, 30, rgba("#F0F0F0"), (0, -1))
    yield "Exit", c
    c = Canvas(100, 100)
    c.rect(3, 3, 97, 97, rgba("#1A1010"))
    cross(c, 50, 50, 26, rgba("#D03030"), 10)
    yield "Death", c
    c = Canvas(100, 100, rgba("#B07840"))
    cross(c, 50, 50, 40, rgba("#7A5028"), 8)
    yield "Crate", c
    c = Canvas(100, 100, rgba("#E8C040"))
    cross(c, 50, 50, 40, rgba("#8A6A10"), 8)
    yield "KeyCrate", c
    for state in ("Closed", "Open"):
        c = Canvas(170, 140, rgba("#4A4A52"))
        c.frame(0, 0, 170, 140, rgba("#2A2A30"), 8)
        if state == "Open":
            c.rect(14, 14, 156, 126, rgba("#F8F0C0"))
        else:
            for i in range(3):
                c.circle(40 + i * 45, 70, 16, rgba("#8A8A90"))
        yield "Chest" + state, c
    c = Canvas(120, 120)
    c.circle(60, 60, 56, rgba("#5A5A64"))
    arrow(c, 60, 60, 36, rgba("#F0E8D8"), (1, 0))
    yield "Rotate", c

    # The stations of the head grid and the ring box, closed and done.
    for state in ("Closed", "Open"):
        c = Canvas(150, 150, rgba("#2A3440"))
        for i in range(4):
            for j in range(4):
                c.rect(10 + i * 33, 10 + j * 33, 38 + i * 33, 38 + j * 33, rgba("#40C060" if state == "Open" else "#3A4A5A"))
        if state == "Closed":
            c.circle(24, 124, 10, rgba("#E8C890"))
            c.circle(90, 124, 10, rgba("#E8C890"))
        yield "Grid" + state, c
        c = Canvas(160, 140, rgba("#4A3A4A"))
        c.frame(0, 0, 160, 140, rgba("#2A2030"), 8)
        for cx in (55, 105):
            c.circle(cx, 70, 40, rgba("#8A8A96" if state == "Closed" else "#40C060"), inner=30)
        yield "RingBox" + state, c

    # The bench: four figures numbered by their dots and the shelf that shows their order, the
    # maze's ball, its holes and its goal.
    for n in range(1, 5):
        c = Canvas(70, 100)
        c.circle(35, 22, 18, rgba("#C88A50"))
        c.rect(15, 40, 55, 96, rgba("#C88A50"))
        for k in range(n):
            c.circle(35, 50 + k * 11, 4, rgba("#2A1A10"))
        yield "Figure%d" % n, c
    c = Canvas(80, 80)
    c.circle(40, 40, 34, rgba("#D8D8E0"))
    c.circle(30, 30, 10, rgba("#FFFFFF"))
    yield "Ball", c
    c = Canvas(80, 80)
    c.circle(40, 40, 36, rgba("#0A0A0A"))
    yield "Hole", c
    c = Canvas(80, 80)
    c.circle(40, 40, 36, rgba("#40C060"))
    c.circle(40, 40, 24, rgba("#0A2A10"))
    yield "WinHole", c
    for state in ("Closed", "Open"):
        c = Canvas(170, 130, rgba("#5A4A3A"))
        c.frame(0, 0, 170, 130, rgba("#2A2018"), 8)
        for i in range(4):
            c.circle(30 + i * 37, 45, 12, rgba("#C88A50"))
        c.circle(85, 100, 12, rgba("#40C060" if state == "Open" else "#D8D8E0"))
        yield "Bench" + state, c

    # The scales: two powder jars (their portions' weights as digits) and the plate of the weight.
    for name, colour, label in (("JarGreen", "#40C060", "25"), ("JarYellow", "#E8C830", "40")):
        c = Canvas(80, 90)
        c.rect(10, 20, 70, 88, rgba("#D8E0E8", 160))
        c.rect(14, 40, 66, 84, rgba(colour))
        c.rect(16, 8, 64, 20, rgba("#8A6A48"))
        c.text(label, 40, 62, 3, rgba("#1A1A1A"), outline=False)
        yield name, c
    c = Canvas(140, 60, rgba("#E8DCC0"))
    c.text("1.30", 70, 30, 5, rgba("#2A2020"), outline=False)
    yield "WeightPlate", c

    # The control panel: its dials (a pointer on a disc) and the clue plate; the seal.
    c = Canvas(120, 120)
    c.circle(60, 60, 56, rgba("#3A3A44"))
    c.circle(60, 60, 46, rgba("#8A8A96"))
    c.rect(55, 10, 65, 60, rgba("#E04020"))
    yield "Dial", c
    # The clue plate: the two dials' pointers and the two sliders' levels.
    c = Canvas(260, 120, rgba("#E8DCC0"))
    for i, a in enumerate((90, 180)):
        cx = 45 + i * 75
        c.circle(cx, 60, 30, rgba("#8A8A96"))
        rad = math.radians(a)
        for k in range(26):
            c.circle(cx - k * math.sin(rad), 60 - k * math.cos(rad), 4, rgba("#E04020"))
    for i, level in enumerate((0.75, 0.25)):
        x = 205 + i * 30
        c.rect(x - 4, 15, x + 4, 105, rgba("#4A4A52"))
        y = int(105 - level * 90)
        c.rect(x - 12, y - 5, x + 12, y + 5, rgba("#C84030"))
    yield "PanelCard", c
    for state in ("Dark", "Lit"):
        c = Canvas(200, 160, rgba("#3A3A44"))
        c.frame(0, 0, 200, 160, rgba("#1A1A20"), 8)
        for i in range(3):
            c.circle(40 + i * 60, 60, 18, rgba("#FFD040" if state == "Lit" else "#4A4440"))
        c.rect(30, 110, 170, 126, rgba("#8A8A96"))
        yield "Console" + state, c

    # The swap box: a cross of five tiles, its row and its column turned in turn.
    for state in ("Closed", "Open"):
        c = Canvas(100, 100, rgba("#3A4A3A"))
        c.frame(0, 0, 100, 100, rgba("#1A2418"), 6)
        on = rgba("#40C060" if state == "Open" else "#D8CCA8")
        for x, y in ((20, 50), (50, 50), (80, 50), (50, 20), (50, 80)):
            c.rect(x - 12, y - 12, x + 12, y + 12, on)
        yield "SwapBox" + state, c


def main():
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ART)
    for folder, pictures in (("Library", [*common(), *library(), *lab()]), ("Workshop", [*common(), *workshop()])):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, c in pictures:
            path = os.path.join(out, folder, name + ".png")
            with open(path, "wb") as f:
                f.write(c.png())
            print(path)


if __name__ == "__main__":
    main()
