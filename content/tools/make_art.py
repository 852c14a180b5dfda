#!/usr/bin/env python3
"""Draws the sample quest's pictures: flat shapes readable at phone size. No words are drawn into
them (every text a player reads is a localized term); Canvas.text and label_fit stay for digits
and symbols. Standard library only (zlib for PNG).

    python3 content/tools/make_art.py            # rewrites content/Resources/Sample/Art/*.png

Sprites are read at 100 pixels per world unit; the camera shows 10 units of height."""

import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Sample", "Art")

# 5x7 capitals and digits, one string of 7 rows of 5 bits per glyph.
FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01111 10000 10000 10000 10000 10000 01111", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01111 10000 10000 10011 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "11111 00100 00100 00100 00100 00100 11111", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000", ".": "00000 00000 00000 00000 00000 01100 01100",
    "!": "00100 00100 00100 00100 00100 00000 00100", "?": "01110 10001 00001 00010 00100 00000 00100",
    "<": "00010 00100 01000 10000 01000 00100 00010", ">": "01000 00100 00010 00001 00010 00100 01000",
}


def rgba(hexcolor, alpha=255):
    h = hexcolor.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    # Coordinates: x to the right, y down from the top row.
    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            p = self.px[y * self.w + x]
            a = c[3] / 255.0
            for i in range(3):
                p[i] = int(round(c[i] * a + p[i] * (1 - a)))
            p[3] = max(p[3], c[3])

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c, t):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def circle(self, cx, cy, r, c, inner=0):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d2 = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
                if inner * inner <= d2 <= r * r:
                    self.put(x, y, c)

    def triangle(self, a, b, cpt, c):
        xs = [a[0], b[0], cpt[0]]
        ys = [a[1], b[1], cpt[1]]

        def side(p, q, x, y):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(int(min(xs)), int(max(xs)) + 1):
                s1, s2, s3 = side(a, b, x, y), side(b, cpt, x, y), side(cpt, a, x, y)
                if (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0):
                    self.put(x, y, c)

    def text(self, s, cx, cy, scale, c, outline=True):
        """Writes s centred at (cx, cy), with a shadow in the opposite shade unless told not to."""
        s = s.upper()
        w = len(s) * 6 * scale - scale
        x0, y0 = int(cx - w / 2), int(cy - 7 * scale / 2)
        shadow = (20, 20, 20, 255) if sum(c[:3]) > 300 else (250, 250, 250, 255)
        passes = ((shadow, scale // 2 or 1), (c, 0)) if outline else ((c, 0),)
        for pass_color, off in passes:
            for i, ch in enumerate(s):
                rows = FONT.get(ch, FONT["?"]).split()
                for ry, row in enumerate(rows):
                    for rx, bit in enumerate(row):
                        if bit == "1":
                            gx = x0 + (i * 6 + rx) * scale + off
                            gy = y0 + ry * scale + off
                            self.rect(gx, gy, gx + scale, gy + scale, pass_color)

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(bytes(self.px[y * self.w + x]))
        return png_bytes(self.w, self.h, raw, RGBA)


RGB, RGBA = 2, 6  # PNG colour types


def png_bytes(width, height, rows, colour_type):
    """A PNG of 8-bit samples; rows holds each row led by its filter byte (0)."""

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def star(c, cx, cy, r, color):
    """A five-pointed star of outer radius r, point up."""
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    for k in range(10):
        c.triangle((cx, cy), pts[k], pts[(k + 1) % 10], color)


def label_fit(c, name, y=None, color="#FFFFFF", outline=True):
    scale = max(1, min(6, int(c.w * 0.9 / (len(name) * 6))))
    c.text(name, c.w / 2, c.h - 7 * scale if y is None else y, scale, rgba(color), outline)


# Item icons: 100x100, one world unit.
def key(body):
    c = Canvas(100, 100)
    col = rgba(body)
    c.circle(30, 40, 20, col, inner=9)
    c.rect(48, 36, 92, 45, col)
    c.rect(74, 45, 80, 58, col)
    c.rect(85, 45, 91, 54, col)
    return c


def candle(lit):
    c = Canvas(100, 100)
    c.rect(38, 34, 62, 86, rgba("#F2EBD0"))
    c.rect(48, 24, 52, 34, rgba("#303030"))
    if lit:
        c.circle(50, 16, 10, rgba("#FFB020"))
        c.circle(50, 18, 5, rgba("#FFF080"))
    return c


def matches():
    c = Canvas(100, 100)
    c.rect(20, 40, 80, 80, rgba("#C03828"))
    c.rect(26, 46, 74, 74, rgba("#E8D8B0"))
    for x in (32, 46, 60):
        c.rect(x, 22, x + 6, 46, rgba("#D8B070"))
        c.circle(x + 3, 22, 5, rgba("#B02010"))
    return c


def coin():
    c = Canvas(100, 100)
    c.circle(50, 46, 34, rgba("#E0B030"))
    c.circle(50, 46, 26, rgba("#F0D060"))
    return c


def gem():
    c = Canvas(100, 100)
    c.triangle((20, 38), (80, 38), (50, 86), rgba("#30B0E0"))
    c.triangle((32, 18), (68, 18), (80, 38), rgba("#80E0FF"))
    c.triangle((32, 18), (20, 38), (80, 38), rgba("#80E0FF"))
    return c


def rope():
    c = Canvas(100, 100)
    for r in (34, 26, 18):
        c.circle(50, 44, r, rgba("#B08850"), inner=r - 5)
    return c


def note():
    c = Canvas(100, 100)
    c.rect(24, 14, 76, 82, rgba("#F4F0E0"))
    for y in (28, 40, 52, 64):
        c.rect(32, y, 68, y + 3, rgba("#6070A0"))
    return c


def items():
    art = {
        "KeyBrass": key("#D8A830"), "KeyIron": key("#8890A0"), "Candle": candle(False),
        "Matches": matches(), "LitCandle": candle(True), "Coin": coin(), "Gem": gem(), "Rope": rope(),
        "Note": note(),
    }
    for name, c in art.items():
        yield "Item" + name, c


# Room objects and backgrounds. The backs and the darkness stay at scale 1 behind the fitted room
# and are wide enough for a tablet's screen (7.5 units at 3:4).
BACK_W = 900


def panelled_back(wall, posts, floor, boards):
    """A room's back, BACK_W x 1000: the wall above y 700 with upright posts, the floor below with
    boards. posts and boards are (step, thickness, colour); boards start at y 720."""
    c = Canvas(BACK_W, 1000, rgba(wall))
    step, t, colour = posts
    for x in range(0, BACK_W, step):
        c.rect(x, 0, x + t, 700, rgba(colour))
    c.rect(0, 700, BACK_W, 1000, rgba(floor))
    step, t, colour = boards
    for y in range(720, 1000, step):
        c.rect(0, y, BACK_W, y + t, rgba(colour))
    return c


def scenery():
    c = Canvas(BACK_W, 1000, rgba("#5A4636"))
    c.rect(0, 640, BACK_W, 1000, rgba("#3C2C20"))
    for x in range(0, BACK_W, 70):
        c.rect(x, 640, x + 4, 1000, rgba("#2E2218"))
    yield "HallBack", c

    c = Canvas(BACK_W, 1000, rgba("#2C3038"))
    for y in range(0, 640, 60):
        for x in range(-40 if (y // 60) % 2 else 0, BACK_W, 80):
            c.frame(x, y, x + 80, y + 60, rgba("#22262C"), 3)
    c.rect(0, 640, BACK_W, 1000, rgba("#1E2024"))
    yield "CellarBack", c

    c = Canvas(BACK_W, 1000, rgba("#000000", 235))
    yield "Darkness", c

    # A collectable: a scallop shell, 40x40 (0.4 units).
    c = Canvas(40, 40)
    c.circle(20, 22, 17, rgba("#F0C8A0"))
    for x in (8, 14, 20, 26, 32):
        c.rect(x, 10, x + 1, 36, rgba("#C08860"))
    c.rect(14, 34, 26, 40, rgba("#E0A070"))
    yield "Shell", c

    for state, color in (("Closed", "#7A4A28"), ("Open", "#1A1410")):
        c = Canvas(200, 320, rgba("#3A2414"))
        c.rect(12, 12, 188, 320, rgba(color))
        if state == "Closed":
            c.frame(30, 30, 170, 150, rgba("#5C3618"), 6)
            c.frame(30, 170, 170, 300, rgba("#5C3618"), 6)
            c.circle(150, 170, 10, rgba("#D8A830"))
            c.rect(142, 190, 158, 214, rgba("#202020"))
        yield "Door" + state, c

    for state in ("Closed", "Open"):
        c = Canvas(240, 160)
        c.rect(0, 20, 240, 160, rgba("#8A5A30"))
        c.rect(0, 0, 240, 20, rgba("#A06A3A"))
        c.rect(20, 50, 220, 120, rgba("#6A4222") if state == "Closed" else rgba("#2A1A0E"))
        if state == "Closed":
            c.rect(100, 78, 140, 90, rgba("#D8C080"))
        yield "Drawer" + state, c

    for state in ("Closed", "Open"):
        c = Canvas(260, 200)
        c.rect(0, 60, 260, 200, rgba("#6A4A2A"))
        if state == "Closed":
            c.rect(0, 20, 260, 60, rgba("#7E5A34"))
            c.rect(110, 50, 150, 90, rgba("#C0A040"))
            c.circle(130, 74, 7, rgba("#202020"))
        else:
            c.rect(0, 0, 260, 24, rgba("#7E5A34"))
            c.rect(14, 60, 246, 90, rgba("#E8C040"))
        yield "Chest" + state, c

    for name, smile in (("Portrait", False), ("PortraitSmile", True)):
        c = Canvas(200, 240, rgba("#B08A40"))
        c.rect(14, 14, 186, 226, rgba("#405878"))
        c.circle(100, 96, 44, rgba("#E8C8A0"))
        c.rect(52, 150, 148, 226, rgba("#803030"))
        c.circle(84, 90, 6, rgba("#202020"))
        c.circle(116, 90, 6, rgba("#202020"))
        c.rect(86, 116, 114, 121, rgba("#702020"))
        if smile:  # the mouth's corners raised
            c.rect(78, 108, 86, 121, rgba("#702020"))
            c.rect(114, 108, 122, 121, rgba("#702020"))
        yield name, c

    c = Canvas(160, 220)
    c.rect(50, 60, 110, 200, rgba("#9A9A9A"))
    c.rect(20, 200, 140, 220, rgba("#7A7A7A"))
    c.rect(30, 40, 130, 60, rgba("#B0B0B0"))
    yield "Pedestal", c

    c = Canvas(100, 100)
    c.circle(50, 50, 46, rgba("#FFE080", 90))
    c.circle(50, 50, 30, rgba("#FFF0B0", 140))
    yield "Glow", c

    c = Canvas(200, 200)
    c.circle(100, 100, 96, rgba("#30A050"))
    c.triangle((78, 58), (78, 142), (146, 100), rgba("#FFFFFF"))
    yield "Play", c

    c = Canvas(120, 120, rgba("#F0E8D8"))
    c.frame(0, 0, 120, 120, rgba("#705838"), 6)
    yield "Slot", c

    c = Canvas(100, 100)
    c.triangle((20, 70), (80, 70), (50, 26), rgba("#F0F0F0"))
    yield "ArrowUp", c
    c = Canvas(100, 100)
    c.triangle((20, 30), (80, 30), (50, 74), rgba("#F0F0F0"))
    yield "ArrowDown", c


# Interface icons: 120x120, white shapes on clear, tinted by the images that show them.
def icons():
    white = rgba("#FFFFFF")

    def round_button(color):
        c = Canvas(120, 120)
        c.circle(60, 60, 58, rgba(color))
        return c

    c = round_button("#405878")
    c.circle(60, 60, 34, white)
    for dx, dy in ((0, -40), (0, 40), (-40, 0), (40, 0), (-28, -28), (28, 28), (-28, 28), (28, -28)):
        c.circle(60 + dx, 60 + dy, 10, white)
    c.circle(60, 60, 14, rgba("#405878"))
    yield "IconOptions", c

    def speaker(color):
        c = round_button(color)
        c.rect(26, 46, 44, 74, white)
        c.triangle((44, 46), (44, 74), (66, 28), white)
        c.triangle((44, 74), (66, 92), (66, 28), white)
        return c

    c = speaker("#405878")
    c.circle(70, 60, 30, white, inner=25)
    c.rect(60, 20, 74, 100, rgba("#405878"))
    c.rect(66, 28, 70, 92, white)
    yield "IconSoundOn", c
    c = speaker("#803030")
    for i in range(-16, 17):
        c.rect(84 + i - 3, 60 + i - 3, 84 + i + 3, 60 + i + 3, white)
        c.rect(84 + i - 3, 60 - i - 3, 84 + i + 3, 60 - i + 3, white)
    yield "IconSoundOff", c

    c = round_button("#405878")
    c.circle(44, 84, 14, white)
    c.circle(82, 76, 14, white)
    c.rect(52, 28, 58, 84, white)
    c.rect(90, 20, 96, 76, white)
    c.rect(52, 22, 96, 32, white)
    yield "IconMusic", c

    c = round_button("#C04040")
    for i in range(-30, 31):
        c.rect(60 + i - 5, 60 + i - 5, 60 + i + 5, 60 + i + 5, white)
        c.rect(60 + i - 5, 60 - i - 5, 60 + i + 5, 60 - i + 5, white)
    yield "IconClose", c

    c = round_button("#E0A030")
    c.circle(60, 50, 28, white)
    c.rect(48, 74, 72, 96, white)
    c.rect(46, 84, 74, 88, rgba("#E0A030"))
    yield "IconHint", c

    c = round_button("#E8C8A0")
    c.circle(44, 50, 8, rgba("#202020"))
    c.circle(76, 50, 8, rgba("#202020"))
    c.rect(42, 78, 78, 84, rgba("#702020"))
    yield "IconChar", c

    c = round_button("#60C0F0")
    c.text("?", 60, 60, 10, white, outline=False)
    yield "IconTutor", c


def main():
    out = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else OUT)
    os.makedirs(out, exist_ok=True)
    for name, c in list(items()) + list(scenery()) + list(icons()):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(c.png())
        print(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
