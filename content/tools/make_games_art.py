#!/usr/bin/env python3
"""Draws the pictures of the games wing (garden, attic): shapes, digits and symbols only, no
words. Uses the drawing helpers of make_art.py.

    python3 content/tools/make_games_art.py      # rewrites content/Resources/Sample/Art/{Garden,Attic}/*.png

Sprites are read at 100 pixels per world unit; puzzle pieces are drawn white-based where the
scene tints them, at 100 pixels per unit of the piece's own scale."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import BACK_W, OUT as ART, Canvas, panelled_back, rgba  # noqa: E402


def ellipse(c, cx, cy, rx, ry, color):
    for y in range(int(cy - ry), int(cy + ry) + 1):
        for x in range(int(cx - rx), int(cx + rx) + 1):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                c.put(x, y, color)


def line(c, x0, y0, x1, y1, t, color):
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        f = i / n
        c.circle(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, t / 2, color)


def garden_back():
    c = Canvas(BACK_W, 1000, rgba("#7FB8E0"))
    c.rect(0, 430, BACK_W, 1000, rgba("#4E8A3C"))
    for x in range(0, BACK_W, 60):
        c.rect(x + 10, 330, x + 40, 470, rgba("#C8A878"))
        c.triangle((x + 10, 330), (x + 40, 330), (x + 25, 305), rgba("#C8A878"))
    c.rect(0, 380, BACK_W, 396, rgba("#A88858"))
    for k in range(40):
        x, y = (k * 137) % BACK_W, 520 + (k * 71) % 460
        c.rect(x, y, x + 4, y + 14, rgba("#3E7430"))
    c.circle(760, 120, 60, rgba("#F8E070"))
    return c


def attic_back():
    c = panelled_back("#5A4434", (75, 4, "#4A3628"), "#6E5240", (46, 3, "#5A4232"))
    c.triangle((0, 0), (BACK_W // 2, 0), (0, 300), rgba("#3A2A1E"))
    c.triangle((BACK_W, 0), (BACK_W // 2, 0), (BACK_W, 300), rgba("#3A2A1E"))
    c.rect(380, 90, 520, 230, rgba("#9AC8E8"))
    c.frame(380, 90, 520, 230, rgba("#3A2A1E"), 8)
    c.rect(446, 90, 454, 230, rgba("#3A2A1E"))
    return c


def panel():
    c = Canvas(440, 800, rgba("#2C2622"))
    c.frame(0, 0, 440, 800, rgba("#C8A060"), 8)
    return c


def close():
    c = Canvas(80, 80)
    c.circle(40, 40, 38, rgba("#E8E0D0"))
    c.circle(40, 40, 32, rgba("#A03030"))
    line(c, 24, 24, 56, 56, 9, rgba("#F8F8F8"))
    line(c, 56, 24, 24, 56, 9, rgba("#F8F8F8"))
    return c


def flowerbed(leaves):
    c = Canvas(180, 110)
    ellipse(c, 90, 70, 88, 38, rgba("#6A4A30"))
    if leaves:
        for k, (x, y) in enumerate([(40, 60), (70, 48), (100, 62), (130, 50), (60, 78), (115, 80)]):
            ellipse(c, x, y, 22, 12, rgba("#C87830" if k % 2 else "#D8A040"))
    else:
        c.rect(72, 60, 108, 80, rgba("#8A8A8A"))
    return c


def leaf():
    c = Canvas(100, 70)
    ellipse(c, 50, 35, 48, 30, rgba("#D89040"))
    line(c, 8, 35, 92, 35, 4, rgba("#8A5020"))
    for x in (30, 50, 70):
        line(c, x, 35, x + 12, 16, 3, rgba("#8A5020"))
        line(c, x, 35, x + 12, 54, 3, rgba("#8A5020"))
    return c


def stone():
    c = Canvas(100, 80)
    ellipse(c, 50, 42, 48, 36, rgba("#8C8C88"))
    ellipse(c, 38, 30, 16, 9, rgba("#B0B0AA"))
    return c


def key_item(color):
    c = Canvas(100, 100)
    c.circle(30, 50, 22, rgba(color), inner=10)
    c.rect(50, 44, 92, 56, rgba(color))
    c.rect(78, 56, 86, 72, rgba(color))
    c.rect(64, 56, 72, 66, rgba(color))
    return c


def hedge(cut):
    c = Canvas(200, 170)
    c.rect(94, 110, 106, 170, rgba("#6A4A30"))
    if cut:
        ellipse(c, 100, 100, 60, 40, rgba("#4E9A3E"))
        c.circle(100, 70, 18, rgba("#E04040"))
    else:
        for x, y, r in [(60, 90, 50), (140, 90, 50), (100, 55, 55), (100, 110, 50)]:
            c.circle(x, y, r, rgba("#3E7A30"))
    return c


def foliage():
    c = Canvas(100, 100)
    ellipse(c, 50, 50, 46, 30, rgba("#FFFFFF"))
    line(c, 6, 50, 94, 50, 5, rgba("#B0B0B0"))
    return c


def shears():
    c = Canvas(100, 100)
    line(c, 10, 50, 90, 40, 14, rgba("#C0C8D0"))
    line(c, 10, 50, 90, 60, 14, rgba("#A0A8B0"))
    c.circle(50, 50, 8, rgba("#404040"))
    return c


def jar():
    c = Canvas(100, 100)
    c.rect(8, 10, 92, 96, rgba("#D8F0FF", 110))
    c.frame(8, 10, 92, 96, rgba("#F0FAFF", 220), 5)
    c.rect(20, 2, 80, 12, rgba("#B0B8C0"))
    return c


def roach():
    c = Canvas(100, 100)
    for dy in (-22, 0, 22):
        line(c, 20, 50 + dy, 80, 50 - dy * 1.3, 4, rgba("#2A1A10"))
    ellipse(c, 50, 52, 26, 38, rgba("#6A3A1A"))
    c.circle(50, 16, 12, rgba("#3A2010"))
    line(c, 44, 8, 30, -4, 3, rgba("#2A1A10"))
    line(c, 56, 8, 70, -4, 3, rgba("#2A1A10"))
    return c


def table(dirty):
    c = Canvas(200, 120)
    c.rect(0, 20, 200, 44, rgba("#A07848"))
    c.rect(14, 44, 28, 120, rgba("#7A5A34"))
    c.rect(172, 44, 186, 120, rgba("#7A5A34"))
    if dirty:
        for x in (50, 100, 150):
            ellipse(c, x, 30, 20, 9, rgba("#5A4020"))
    return c


def splat():
    c = Canvas(100, 100)
    c.circle(50, 50, 34, rgba("#5A4020"))
    for k in range(7):
        a = k * 2 * math.pi / 7
        c.circle(50 + 40 * math.cos(a), 50 + 40 * math.sin(a), 9, rgba("#5A4020"))
    return c


def mop():
    c = Canvas(100, 100)
    c.rect(46, 0, 54, 60, rgba("#A07848"))
    for x in range(20, 82, 8):
        line(c, 50, 58, x, 96, 6, rgba("#E8E0C8"))
    return c


def queen():
    c = Canvas(100, 100)
    c.rect(22, 78, 78, 92, rgba("#FFFFFF"))
    c.triangle((28, 78), (72, 78), (50, 30), rgba("#FFFFFF"))
    for x in (28, 50, 72):
        c.circle(x, 24, 9, rgba("#FFFFFF"))
    c.frame(22, 78, 78, 92, rgba("#808080"), 3)
    return c


def trunk(open_):
    c = Canvas(220, 160)
    c.rect(10, 60, 210, 158, rgba("#7A5030"))
    c.frame(10, 60, 210, 158, rgba("#C8A060"), 6)
    if open_:
        c.rect(10, 10, 210, 40, rgba("#5A3A20"))
        c.rect(20, 64, 200, 100, rgba("#2A1A10"))
    else:
        c.rect(10, 30, 210, 64, rgba("#8A5A38"))
        c.rect(100, 60, 120, 84, rgba("#D8B040"))
    return c


def doll(styled):
    c = Canvas(160, 200)
    c.circle(80, 90, 50, rgba("#F0C8A0"))
    c.circle(62, 84, 6, rgba("#303030"))
    c.circle(98, 84, 6, rgba("#303030"))
    c.rect(66, 112, 94, 118, rgba("#C05050"))
    if styled:
        ellipse(c, 80, 42, 56, 20, rgba("#E0B030"))
        c.circle(128, 46, 16, rgba("#D04080"))
    else:
        for x in range(30, 132, 14):
            line(c, x, 40, x + ((x * 7) % 30) - 15, 150, 6, rgba("#E0B030"))
    c.rect(40, 150, 120, 200, rgba("#5070C0"))
    return c


def brush():
    c = Canvas(100, 100)
    c.rect(10, 20, 90, 50, rgba("#B07040"))
    for x in range(14, 90, 8):
        c.rect(x, 50, x + 3, 66, rgba("#F0F0F0"))
    c.rect(40, 60, 60, 100, rgba("#B07040"))
    return c


def sawhorse(sawn):
    c = Canvas(200, 140)
    line(c, 30, 140, 70, 60, 10, rgba("#7A5A34"))
    line(c, 170, 140, 130, 60, 10, rgba("#7A5A34"))
    if sawn:
        c.rect(10, 50, 96, 74, rgba("#D8B080"))
        c.rect(104, 50, 190, 74, rgba("#D8B080"))
    else:
        c.rect(10, 50, 190, 74, rgba("#D8B080"))
        c.rect(98, 40, 102, 84, rgba("#8A4020"))
    return c


def saw():
    c = Canvas(100, 100)
    c.triangle((0, 30), (100, 30), (100, 80), rgba("#C8D0D8"))
    for x in range(0, 100, 8):
        c.triangle((x, 30 + x * 0.5), (x + 8, 30 + (x + 8) * 0.5), (x + 4, 38 + x * 0.5), rgba("#888888"))
    c.rect(76, 0, 100, 40, rgba("#A03030"))
    return c


def plank():
    c = Canvas(100, 100, rgba("#D8B080"))
    for y in (20, 52, 80):
        c.rect(0, y, 100, y + 3, rgba("#B89060"))
    return c


def lantern(lit):
    c = Canvas(100, 100)
    if lit:
        c.circle(50, 50, 48, rgba("#FFF0A0", 120))
    c.rect(34, 30, 66, 76, rgba("#F8E080" if lit else "#807860"))
    c.frame(30, 26, 70, 80, rgba("#404040"), 5)
    c.rect(44, 14, 56, 26, rgba("#404040"))
    return c


def clue_queens():
    """Eight columns with the row of each column's queen as a stack of dots: the safe placing."""
    c = Canvas(240, 160, rgba("#E8DCC0"))
    c.frame(0, 0, 240, 160, rgba("#8A6A40"), 6)
    rows = [0, 6, 4, 7, 1, 3, 5, 2]
    for col, row in enumerate(rows):
        x = 24 + col * 27
        for r in range(8):
            c.circle(x, 140 - r * 16, 5, rgba("#303030" if r == row else "#C0B090"))
    return c


def clue_arrows():
    """Right, left, right: the hair is brushed to each side in turn."""
    c = Canvas(240, 100, rgba("#E8DCC0"))
    c.frame(0, 0, 240, 100, rgba("#8A6A40"), 6)
    for k, right in enumerate((True, False, True)):
        x = 40 + k * 80
        if right:
            c.triangle((x - 22, 30), (x - 22, 70), (x + 24, 50), rgba("#A03030"))
        else:
            c.triangle((x + 22, 30), (x + 22, 70), (x - 24, 50), rgba("#3050A0"))
    return c


def seal_box(open_):
    c = Canvas(200, 140)
    c.rect(10, 40, 190, 138, rgba("#4A6A4A"))
    c.frame(10, 40, 190, 138, rgba("#C8A060"), 6)
    if open_:
        c.circle(100, 30, 26, rgba("#5AB05A"))
    else:
        for k in range(5):
            c.circle(40 + k * 30, 90, 6, rgba("#E8E0C0"))
    return c


def dot():
    c = Canvas(100, 100)
    c.circle(50, 50, 46, rgba("#FFFFFF"))
    return c


def clue_colours():
    """Six columns, one per jar, each with the dots of the bottles poured into it, bottom up."""
    bottles = ["#E02020", "#F0E020", "#2040E0"]
    pours = [[1, 1, 0], [1, 1, 2], [0, 0, 2, 2], [1, 2, 2], [0, 1, 2], [0, 0, 2]]
    c = Canvas(300, 170, rgba("#E8DCC0"))
    c.frame(0, 0, 300, 170, rgba("#8A6A40"), 6)
    for v, codes in enumerate(pours):
        x = 30 + v * 48
        c.rect(x - 16, 136, x + 16, 152, rgba("#8A8A8A"))
        for k, code in enumerate(codes):
            c.circle(x, 120 - k * 28, 11, rgba(bottles[code]))
    return c


def shelf():
    c = Canvas(200, 130)
    c.rect(0, 100, 200, 116, rgba("#7A5A34"))
    for k, color in enumerate(["#E02020", "#F0E020", "#2040E0"]):
        x = 40 + k * 60
        c.rect(x - 14, 40, x + 14, 100, rgba(color))
        c.rect(x - 6, 24, x + 6, 40, rgba("#D0D0D0"))
    return c


def lamp():
    """The free solve button: a lit bulb."""
    c = Canvas(100, 100)
    c.circle(50, 50, 48, rgba("#FFF0A0", 90))
    c.circle(50, 42, 26, rgba("#F8E060"))
    c.rect(40, 64, 60, 84, rgba("#A0A0A0"))
    c.rect(40, 70, 60, 73, rgba("#707070"))
    c.rect(40, 77, 60, 80, rgba("#707070"))
    return c


def garden():
    yield "Back", garden_back()
    yield "Panel", panel()
    yield "Close", close()
    yield "Flowerbed", flowerbed(True)
    yield "FlowerbedClear", flowerbed(False)
    yield "Leaf", leaf()
    yield "Stone", stone()
    yield "ItemKeyGreen", key_item("#5AB05A")
    yield "Hedge", hedge(False)
    yield "HedgeCut", hedge(True)
    yield "Foliage", foliage()
    yield "Shears", shears()
    yield "Jar", jar()
    yield "Roach", roach()
    yield "Table", table(True)
    yield "TableClean", table(False)
    yield "Splat", splat()
    yield "Mop", mop()
    yield "ClueColours", clue_colours()
    yield "Shelf", shelf()
    yield "Lamp", lamp()


def attic():
    yield "Back", attic_back()
    yield "Queen", queen()
    yield "Trunk", trunk(False)
    yield "TrunkOpen", trunk(True)
    yield "Doll", doll(False)
    yield "DollStyled", doll(True)
    yield "Brush", brush()
    yield "Sawhorse", sawhorse(False)
    yield "SawhorseSawn", sawhorse(True)
    yield "Saw", saw()
    yield "Plank", plank()
    yield "Lantern", lantern(False)
    yield "LanternLit", lantern(True)
    yield "ClueQueens", clue_queens()
    yield "ClueArrows", clue_arrows()
    yield "SealBox", seal_box(False)
    yield "SealBoxOpen", seal_box(True)
    yield "Dot", dot()


def main():
    for room, pictures in (("Garden", garden()), ("Attic", attic())):
        out = os.path.normpath(os.path.join(ART, room))
        os.makedirs(out, exist_ok=True)
        for name, c in pictures:
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(c.png())
            print(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
