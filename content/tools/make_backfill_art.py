#!/usr/bin/env python3
"""Draws the house-ad pictures of the promoted apps (splash, 1024 x 150 banner, icon) as flat
shapes, and the small pictures of the ads tests. Standard library only (PNG writer of make_art).

    python3 content/tools/make_backfill_art.py   # rewrites the *_Splash/_Banner/_Icon.png files

Output: content/Resources/AppConfig/BackFill/ and ads/tests/content/Resources/AppConfig/BackFill/."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_art import RGB, png_bytes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "Resources", "AppConfig", "BackFill")
TESTS = os.path.join(HERE, "..", "..", "ads", "tests", "content", "Resources", "AppConfig", "BackFill")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b); y = 0 is the top row."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    data = png_bytes(width, height, rows, RGB)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def lighthouse(w, h):
    sky_top, sky_low, sea, tower, lamp = (20, 28, 70), (70, 90, 150), (25, 60, 100), (230, 230, 225), (255, 220, 90)

    def pixel(x, y):
        sea_line = h * 0.72
        if y > sea_line:
            return sea if (x // 16 + y // 6) % 7 else (60, 100, 140)
        cx, top = w * 0.5, h * 0.25
        half = w * 0.06 + (y - top) / max(1, sea_line - top) * w * 0.04
        if top < y <= sea_line and abs(x - cx) < half:
            return (200, 40, 40) if int((y - top) / (h * 0.08)) % 2 else tower
        if abs(x - cx) < w * 0.05 and top - h * 0.06 < y <= top:
            return lamp
        beam = abs((y - top) - (x - cx) * 0.25) < h * 0.02 and x > cx
        return mix(sky_top, sky_low, y / sea_line) if not beam else mix(lamp, sky_low, (x - cx) / w)

    return pixel


def clockwork(w, h):
    wall, gear, dark = (80, 50, 35), (200, 160, 60), (40, 25, 20)
    r = min(w, h) * 0.3

    def pixel(x, y):
        dx, dy = x - w * 0.5, y - h * 0.5
        d = math.hypot(dx, dy)
        teeth = r + (r * 0.12 if math.sin(math.atan2(dy, dx) * 12) > 0 else 0)
        if d < r * 0.25:
            return dark
        if d < teeth:
            return gear
        return wall if (x // 24 + y // 24) % 2 else mix(wall, dark, 0.3)

    return pixel


APPS = {"com.quor.quest.lighthouse": lighthouse, "com.quor.quest.clockwork": clockwork}


def main():
    for app, art in APPS.items():
        for kind, (w, h) in {"Splash": (540, 960), "Banner": (1024, 150), "Icon": (256, 256)}.items():
            write_png(os.path.join(CONTENT, f"{app}_{kind}.png"), w, h, art(w, h))
    # Tests: a linked app with a splash and a right-sized banner; a plain one whose banner is
    # 8 x 2 and which has no icon.
    write_png(os.path.join(TESTS, "com.quor.test.linked_Splash.png"), 4, 4, lambda x, y: (200, 0, 0))
    write_png(os.path.join(TESTS, "com.quor.test.linked_Banner.png"), 1024, 150, lambda x, y: (0, 0, 200))
    write_png(os.path.join(TESTS, "com.quor.test.plain_Splash.png"), 4, 4, lambda x, y: (0, 200, 0))
    write_png(os.path.join(TESTS, "com.quor.test.plain_Banner.png"), 8, 2, lambda x, y: (0, 0, 0))


if __name__ == "__main__":
    main()
