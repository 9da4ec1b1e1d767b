#!/usr/bin/env python3
"""Draws the program's own picture, Brumble: a round fellow on a tessellated sky.

It is the splash picture and the main window's default backdrop. Run from anywhere; it writes
../data/Brumble.png, which the installation copies into the program folder. Only the standard library is used.
"""
import math
import os
import struct
import zlib

W, H = 282, 310          # 2115 by 2325 twips at two pixels to a screen pixel
SS = 3                   # samples per pixel along each axis


def tri_colour(x, y):
    """The colour of the tessellated background at (x, y)."""
    side = 46.0
    h = side * math.sqrt(3) / 2
    row = math.floor(y / h)
    fy = y / h - row
    shift = (row % 2) * side / 2
    col = math.floor((x + shift) / (side / 2))
    fx = (x + shift) / (side / 2) - col
    up = (col + row) % 2 == 0
    # which half of the rhombus cell
    upper = (fy < fx) if up else (fy < 1 - fx)
    idx = col * 2 + (1 if upper else 0)
    seed = (idx * 73856093 ^ row * 19349663) & 0xFFFF
    jitter = (seed % 37) / 37.0
    t = y / H
    # deep blue at the top to teal below
    r = 20 + 30 * t + 18 * jitter
    g = 40 + 90 * t + 30 * jitter
    b = 110 + 50 * t + 40 * jitter
    return (r, g, b)


def blend(c1, c2, a):
    return tuple(c1[i] * (1 - a) + c2[i] * a for i in range(3))


def sample(x, y):
    c = tri_colour(x, y)
    # a soft light behind him
    d = math.hypot(x - W * 0.5, y - H * 0.55) / (W * 0.7)
    c = blend(c, (120, 170, 200), max(0.0, 0.35 - d * 0.4))
    cx, cy = W * 0.5, H * 0.60
    rx, ry = W * 0.34, H * 0.27
    # ears
    for ex in (-1, 1):
        ecx, ecy = cx + ex * rx * 0.62, cy - ry * 0.95
        if math.hypot((x - ecx) / 20.0, (y - ecy) / 26.0) < 1:
            inner = math.hypot((x - ecx) / 11.0, (y - ecy) / 15.0) < 1
            c = (236, 120, 90) if inner else (200, 120, 30)
    # body with a darker rim and a little shading
    e = math.hypot((x - cx) / rx, (y - cy) / ry)
    if e < 1:
        shade = 0.75 + 0.25 * (1 - (y - (cy - ry)) / (2 * ry))
        body = (250 * shade, 180 * shade, 50 * shade)
        c = (150, 80, 20) if e > 0.95 else body
        # belly
        if math.hypot((x - cx) / (rx * 0.55), (y - cy - ry * 0.35) / (ry * 0.45)) < 1:
            c = (252, 222, 140)
    # feet
    for fx in (-1, 1):
        if math.hypot((x - cx - fx * rx * 0.45) / 26.0, (y - cy - ry * 0.98) / 12.0) < 1:
            c = (170, 95, 25)
    # eyes
    for ex in (-1, 1):
        ecx, ecy = cx + ex * rx * 0.36, cy - ry * 0.30
        de = math.hypot(x - ecx, y - ecy)
        if de < 17:
            c = (30, 20, 10) if de > 15.5 else (255, 255, 255)
            if math.hypot(x - ecx - 3, y - ecy + 2) < 8:
                c = (25, 25, 40)
            if math.hypot(x - ecx, y - ecy + 5) < 2.6:
                c = (255, 255, 255)
    # cheeks
    for ex in (-1, 1):
        if math.hypot(x - cx - ex * rx * 0.62, y - cy + ry * 0.02) < 10:
            c = blend(c, (240, 110, 90), 0.55)
    # smile
    mx, my, mr = cx, cy - ry * 0.05, 22
    dm = math.hypot(x - mx, y - my)
    if abs(dm - mr) < 2.2 and y > my + 8:
        c = (90, 40, 10)
    return c


def render():
    rows = []
    for py in range(H):
        row = bytearray([0])
        for px in range(W):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    s = sample(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    acc[0] += s[0]
                    acc[1] += s[1]
                    acc[2] += s[2]
            n = SS * SS
            row += bytes(max(0, min(255, int(v / n + 0.5))) for v in acc)
        rows.append(bytes(row))
    return b"".join(rows)


def png(data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Brumble.png")
    with open(out, "wb") as f:
        f.write(png(render()))
    print(out)
