#!/usr/bin/env python3
"""Draws the clock dialog's picture, the smooth-scroll banner and the status-bar example with the standard library only.
Run from this folder; the PNGs it writes are kept beside it."""
import math
import struct
import zlib


def png(path, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2.0


def clock(x, y):
    cx, cy, r = 24, 20, 17
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    if d <= 2.2:
        return (192, 0, 0, 255)
    if near_segment(x + 0.5, y + 0.5, cx, cy, 24, 8, 3) or near_segment(x + 0.5, y + 0.5, cx, cy, 33, 25, 2):
        return (32, 32, 32, 255)
    for hour in range(12):
        a = hour * math.pi / 6
        tx, ty = cx + 13.5 * math.sin(a), cy - 13.5 * math.cos(a)
        if math.hypot(x + 0.5 - tx, y + 0.5 - ty) <= 1.0:
            return (32, 32, 128, 255)
    if r - 1.5 <= d <= r + 1.5:
        return (32, 32, 128, 255)
    if d < r:
        return (255, 255, 255, 255)
    return (0, 0, 0, 0)


def banner(x, y):
    w, h = 420, 37
    t = x / float(w - 1)
    base = (int(16 + t * 16), int(24 + t * 56), int(80 + t * 112), 255)
    # Three lines of "text" moving left, and an arrow at the right end.
    for row, (top, length, gap) in enumerate([(9, 34, 10), (17, 22, 14), (25, 28, 8)]):
        if top <= y < top + 4:
            offset = (x + row * 7) % (length + gap)
            if offset < length and x < 320:
                return (255, 255, 96, 255)
    if 336 <= x <= 404 and 16 <= y <= 20:
        return (255, 176, 0, 255)
    if 316 <= x < 336 and abs(y - 18) <= (x - 316) * 0.45:
        return (255, 176, 0, 255)
    return base


def statusbar(x, y):
    w, h = 404, 60
    # The bottom of a browser window: the page, then the status bar with its text coming in from
    # the right and an arrow showing the way it moves.
    if x == 0 or y == 0 or x == w - 1 or y == h - 1:
        return (96, 96, 96, 255)
    if y < 38:
        if 12 <= x < 150 and y in (10, 11, 18, 19, 26, 27):
            return (170, 170, 190, 255)
        return (255, 255, 255, 255)
    if y == 38:
        return (128, 128, 128, 255)
    if y == 39:
        return (255, 255, 255, 255)
    if 44 <= y < 54 and 4 <= x < w - 4:
        if 230 <= x < 380 and 47 <= y < 51 and (x - 230) % 14 < 10:
            return (0, 0, 128, 255)
        if 150 <= x < 200 and y in (48, 49):
            return (192, 0, 0, 255)
        if 140 <= x < 150 and abs(y - 48.5) <= (x - 140) * 0.5:
            return (192, 0, 0, 255)
        return (212, 208, 200, 255)
    return (212, 208, 200, 255)


def button(face, text, pressed):
    def pixel(x, y):
        w, h = 96, 32
        light, dark = ((64, 64, 64, 255), (255, 255, 255, 255)) if pressed else ((255, 255, 255, 255), (64, 64, 64, 255))
        if x == 0 or y == 0 or x == 1 or y == 1:
            return light
        if x >= w - 2 or y >= h - 2:
            return dark
        if 28 + pressed <= x < 68 + pressed and 14 + pressed <= y < 18 + pressed:
            return text
        return face
    return pixel


png("clock.png", 48, 40, clock)
png("smoothscroll-banner.png", 420, 37, banner)
png("statusbar-example.png", 404, 60, statusbar)
png("button-normal.png", 96, 32, button((192, 192, 192, 255), (0, 0, 0, 255), 0))
png("button-over.png", 96, 32, button((255, 224, 96, 255), (0, 0, 128, 255), 0))
png("button-clicked.png", 96, 32, button((160, 160, 160, 255), (128, 0, 0, 255), 1))


# The billboard wizard's direction arrows: an arrow pointing right, turned for the other three.
def arrow(turn):
    def pixel(x, y):
        px, py = x + 0.5 - 16, y + 0.5 - 16
        for _ in range(turn):
            px, py = py, -px
        if (-13 <= px <= 2 and abs(py) <= 3.5) or (1 <= px <= 13 and abs(py) <= (13 - px) * 0.95):
            return (32, 80, 192, 255)
        return (0, 0, 0, 0)
    return pixel


png("arrow-right.png", 32, 32, arrow(0))
png("arrow-down.png", 32, 32, arrow(1))
png("arrow-left.png", 32, 32, arrow(2))
png("arrow-up.png", 32, 32, arrow(3))


def ticker(x, y):
    # A black band with a 3D rim and a line of "words" scrolling through it, one underlined as a link.
    w, h = 380, 30
    if x < 2 or y < 2:
        return (128, 128, 128, 255)
    if x >= w - 2 or y >= h - 2:
        return (255, 255, 255, 255)
    words = [(10, 42), (58, 30), (96, 54), (162, 38), (212, 60), (284, 34), (330, 40)]
    for i, (start, length) in enumerate(words):
        if start <= x < start + length:
            if 11 <= y < 19 and (x - start) % 7 < 5:
                return (96, 160, 255, 255) if i == 3 else (255, 255, 255, 255)
            if i == 3 and y == 21:
                return (96, 160, 255, 255)
    return (0, 0, 0, 255)


png("ticker-example.png", 380, 30, ticker)


def pulldown(x, y):
    # A drop-down list showing one entry, its arrow button, and a "Go to" button beside it.
    if 4 <= y < 26 and 4 <= x < 184:
        if y in (4, 25) or x in (4, 183) or x == 164:
            return (96, 96, 96, 255)
        if x > 164:
            if abs(x - 174) <= (19 - y) * 1.2 and 12 <= y <= 18:
                return (0, 0, 0, 255)
            return (208, 208, 208, 255)
        if 11 <= y < 19 and 12 <= x < 120 and (x - 12) % 9 < 7:
            return (0, 0, 128, 255)
        return (255, 255, 255, 255)
    if 4 <= y < 26 and 196 <= x < 256:
        if y in (4, 25) or x in (196, 255):
            return (64, 64, 64, 255)
        if 11 <= y < 19 and 210 <= x < 242 and (x - 210) % 9 < 7:
            return (0, 0, 0, 255)
        return (216, 216, 216, 255)
    return (0, 0, 0, 0)


png("pulldown.png", 260, 30, pulldown)
