#!/usr/bin/env python3
"""Draws the three pictures of the fight playback's simple movie into assets2/battle/ (run once; the output is
committed): the two halves that slide in from either side and the "VS" badge that fades in above them.

    python3 tools/pictures/battle_pictures.py

Standard library only: the pictures are plain shapes written as RGBA PNG files.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets2", "battle")
W, H = 640, 960


def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def half(light, dark, mirrored):
    """A team's half: a slanted banner with a bright edge and faint stripes, transparent beyond it."""

    def pixel(x, y):
        if mirrored:
            x = W - 1 - x
        edge = 330 - (y - H / 2) * 0.12  # the slanted inner edge
        if x > edge:
            return (0, 0, 0, 0)
        if x > edge - 8:
            return (255, 153, 0, 255)  # the highlight colour along the edge
        t = min(1.0, max(0.0, x / edge))
        r, g, b = mix(dark, light, t)
        if (x + y) % 48 < 4:
            r, g, b = mix((r, g, b), (255, 255, 255), 0.12)
        return (r, g, b, 235)

    return pixel


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def vs_badge(x, y):
    cx = cy = 100
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d > 96:
        return (0, 0, 0, 0)
    if d > 88:
        return (20, 26, 33, 255)
    # "V" on the left, "S" on the right, as thick strokes.
    strokes = [(44, 62, 64, 138), (64, 138, 84, 62)]
    s_points = [(150, 66), (118, 66), (108, 80), (112, 96), (146, 104), (152, 120), (142, 136), (108, 136)]
    strokes += list(zip(s_points, s_points[1:]))
    strokes = [s if len(s) == 4 else (*s[0], *s[1]) for s in strokes]
    if min(segment_distance(x + 0.5, y + 0.5, *s) for s in strokes) < 8:
        return (20, 26, 33, 255)
    return mix((255, 170, 40), (230, 120, 0), d / 88) + (255,)


def main():
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "left.png"), W, H, half((63, 127, 191), (24, 48, 80), mirrored=False))
    png(os.path.join(OUT, "right.png"), W, H, half((192, 80, 47), (80, 28, 20), mirrored=True))
    png(os.path.join(OUT, "vs.png"), 200, 200, vs_badge)


if __name__ == "__main__":
    main()
