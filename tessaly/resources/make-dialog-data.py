#!/usr/bin/env python3
"""Writes the data of the link, quick-start, special-character and WebTV dialogs and of the FTP
notice into ../data: specchar.dat (the HTML 4 character entities), the BackGrnd pictures, the
WebTV window's picture and the notice picture Velleton.png. Only the standard library is used.
"""
import html.entities
import importlib.util
import os
import struct
import unicodedata
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

spec = importlib.util.spec_from_file_location("anigifs", os.path.join(HERE, "make-anigifs.py"))
anigifs = importlib.util.module_from_spec(spec)
spec.loader.exec_module(anigifs)


def specchar():
    """One line per entity: its code point, the entity with its semicolon, a description."""
    lines = []
    for name, code in sorted(html.entities.name2codepoint.items(), key=lambda kv: (kv[1], kv[0])):
        try:
            description = unicodedata.name(chr(code)).lower()
        except ValueError:
            description = "character " + str(code)
        lines.append("%d;&%s;%s (%s)" % (code, name, description, chr(code)))
    with open(os.path.join(DATA, "specchar.dat"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


def still_gif(w, h, palette, pixels):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", w, h, 0xF7, 0, 0)
    table = palette + [(0, 0, 0)] * (256 - len(palette))
    for r, g, b in table:
        data += bytes((r, g, b))
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0)
    data += b"\x08" + anigifs.lzw(pixels)
    data += b"\x3B"
    return bytes(data)


def backgrounds():
    folder = os.path.join(DATA, "BackGrnd")
    os.makedirs(folder, exist_ok=True)
    n = 64
    # graph paper: pale blue lines every 8 pixels on white
    pal = [(255, 255, 255), (200, 220, 245), (150, 180, 230)]
    px = [2 if (x % 32 == 0 or y % 32 == 0) else 1 if (x % 8 == 0 or y % 8 == 0) else 0
          for y in range(n) for x in range(n)]
    open(os.path.join(folder, "graph.gif"), "wb").write(still_gif(n, n, pal, px))
    # parchment: a soft warm speckle
    pal = [(250, 244, 228), (244, 236, 214), (236, 226, 200), (228, 216, 188)]
    px = [((x * 7919 + y * 104729 + (x * y) % 13) % 97) % 4 for y in range(n) for x in range(n)]
    open(os.path.join(folder, "parchment.gif"), "wb").write(still_gif(n, n, pal, px))
    # diagonal stripes in two greens
    pal = [(232, 246, 232), (214, 236, 214)]
    px = [1 if ((x + y) // 8) % 2 else 0 for y in range(n) for x in range(n)]
    open(os.path.join(folder, "stripes.gif"), "wb").write(still_gif(n, n, pal, px))


# A 5 by 7 font for the few words of the pictures.
FONT = {
    "A": "01110100011000111111100011000110001", "C": "01110100011000010000100001000101110",
    "D": "11110100011000110001100011000111110", "E": "11111100001000011110100001000011111",
    "F": "11111100001000011110100001000010000", "H": "10001100011000111111100011000110001",
    "I": "01110001000010000100001000010001110", "K": "10001100101010011000101001001010001",
    "L": "10000100001000010000100001000011111", "M": "10001110111010110101100011000110001",
    "N": "10001110011010110011100011000110001", "O": "01110100011000110001100011000101110",
    "P": "11110100011000111110100001000010000", "R": "11110100011000111110101001001010001",
    "S": "01111100001000001110000010000111110", "T": "11111001000010000100001000010000100",
    "U": "10001100011000110001100011000101110", "V": "10001100011000110001100010101000100",
    "W": "10001100011000110101101011010101010", "Y": "10001100010101000100001000010000100",
    "G": "01110100011000010111100011000101111", "B": "11110100011000111110100011000111110",
    "X": "10001100010101000100010101000110001",
    ".": "00000000000000000000000000110001100", "-": "00000000000000011111000000000000000",
    " ": "0" * 35,
}


def png(w, h, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def text(canvas, x, y, words, scale, colour):
    for ch in words:
        glyph = FONT.get(ch, FONT[" "])
        for gy in range(7):
            for gx in range(5):
                if glyph[gy * 5 + gx] == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            canvas[y + gy * scale + sy][x + gx * scale + sx] = colour
        x += 6 * scale


def width_of(words, scale):
    return len(words) * 6 * scale - scale


def notice():
    w, h = 420, 240
    canvas = [[(int(20 + 40 * y / h), int(50 + 70 * y / h), int(120 + 60 * y / h)) for x in range(w)] for y in range(h)]
    # a frame and a folder with an arrow going up to a cloud of pages
    for x in range(w):
        for y in (0, 1, h - 2, h - 1):
            canvas[y][x] = (240, 200, 60)
    for y in range(h):
        for x in (0, 1, w - 2, w - 1):
            canvas[y][x] = (240, 200, 60)
    for y in range(70, 130):
        for x in range(40, 120):
            canvas[y][x] = (250, 210, 90) if y > 80 or x < 75 else canvas[y][x]
    for y in range(60, 120):
        for x in range(290, 380):
            if (x - 335) ** 2 / 45 ** 2 + (y - 90) ** 2 / 30 ** 2 <= 1:
                canvas[y][x] = (235, 240, 250)
    for x in range(130, 276):
        for y in range(97, 103):
            canvas[y][x] = (255, 255, 255)
    for k in range(14):
        for y in range(100 - (14 - k), 100 + (14 - k) + 1):
            canvas[y][276 + k] = (255, 255, 255)
    for line, y, scale in (("VELLETON FTP", 20, 4), ("SEND YOUR PAGES TO THE WEB", 150, 2),
                           ("TESSALY.EXAMPLE.ORG", 182, 2), ("CLICK TO CLOSE", 214, 1)):
        text(canvas, (w - width_of(line, scale)) // 2, y, line, scale, (255, 255, 255))
    open(os.path.join(DATA, "Velleton.png"), "wb").write(png(w, h, canvas))


def webtv():
    n = 32
    canvas = [[(212, 208, 200)] * n for _ in range(n)]
    canvas = [list(r) for r in canvas]
    for y in range(4, 24):
        for x in range(2, 30):
            canvas[y][x] = (40, 40, 48)
    for y in range(6, 22):
        for x in range(4, 28):
            canvas[y][x] = (70, 130, 210) if (x + y) % 9 else (120, 180, 240)
    for y in range(24, 28):
        for x in range(12, 20):
            canvas[y][x] = (40, 40, 48)
    for x in range(8, 24):
        canvas[28][x] = (40, 40, 48)
    open(os.path.join(DATA, "webtv.png"), "wb").write(png(n, n, canvas))


if __name__ == "__main__":
    specchar()
    backgrounds()
    notice()
    webtv()
