#!/usr/bin/env python3
"""Draws the small animated GIF icons of the animated-icon combo into data/AniGifs.

Run from the repository: python3 tessaly/resources/make-anigifs.py
Each icon is 16 by 16 pixels, a few frames, looping, with a transparent background.
"""
import math
import os
import struct

SIZE = 16
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "AniGifs")

# Palette index 0 is transparent.
PALETTE = [(255, 255, 255), (0, 0, 0), (220, 30, 30), (30, 90, 220), (250, 200, 20), (40, 160, 60),
           (160, 160, 160), (255, 140, 0)]


def lzw(pixels):
    """LZW with a fixed 9-bit code: a clear code often enough that the table never grows past it."""
    clear, end = 256, 257
    codes = [clear]
    run = 0
    for p in pixels:
        if run == 250:
            codes.append(clear)
            run = 0
        codes.append(p)
        run += 1
    codes.append(end)
    out = bytearray()
    acc = bits = 0
    for c in codes:
        acc |= c << bits
        bits += 9
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    return bytes(blocks)


def gif(frames, delay=15):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", SIZE, SIZE, 0xF7, 0, 0)   # global table of 256 colours
    table = PALETTE + [(0, 0, 0)] * (256 - len(PALETTE))
    for r, g, b in table:
        data += bytes((r, g, b))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"   # loop for ever
    for frame in frames:
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, delay, 0, 0)   # restore to background, transparent 0
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        data += b"\x08" + lzw(frame)
    data += b"\x3B"
    return bytes(data)


def blank():
    return [0] * (SIZE * SIZE)


def disc(px, cx, cy, r, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                px[y * SIZE + x] = colour


def spin():
    frames = []
    for k in range(8):
        px = blank()
        for j in range(8):
            a = (j / 8.0) * 2 * math.pi
            colour = 3 if j == k else 6
            disc(px, 8 + 5.5 * math.cos(a), 8 + 5.5 * math.sin(a), 1.6, colour)
        frames.append(px)
    return frames


def blink():
    frames = []
    for r in (2.0, 3.5, 5.0, 6.5, 5.0, 3.5):
        px = blank()
        for y in range(SIZE):
            for x in range(SIZE):
                dx, dy = abs(x + 0.5 - 8), abs(y + 0.5 - 8)
                if dx * dy <= r * 0.6 and max(dx, dy) <= r + 1:
                    px[y * SIZE + x] = 4
        disc(px, 8, 8, 1.5, 7)
        frames.append(px)
    return frames


def arrow():
    frames = []
    for shift in range(0, 8, 2):
        px = blank()
        for y in range(SIZE):
            for x in range(SIZE):
                xs = x - shift
                if 6 <= y <= 9 and 1 <= xs <= 8:
                    px[y * SIZE + x] = 5
                if 9 <= xs <= 13 and abs(y + 0.5 - 8) <= 13 - xs + 0.5:
                    px[y * SIZE + x] = 5
        frames.append(px)
    return frames


def newbadge():
    frames = []
    for colour in (2, 7, 4, 7):
        px = blank()
        for y in range(3, 13):
            for x in range(SIZE):
                px[y * SIZE + x] = colour
        # "N" in the middle
        for y in range(5, 11):
            px[y * SIZE + 5] = 1
            px[y * SIZE + 10] = 1
            px[y * SIZE + 5 + (y - 5)] = 1
        frames.append(px)
    return frames


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, frames in (("spin.gif", spin()), ("blink.gif", blink()), ("arrow.gif", arrow()),
                         ("new.gif", newbadge())):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(gif(frames))


if __name__ == "__main__":
    main()
