#!/usr/bin/env python3
"""Draws the score distribution per mode of a difficulty report as a PNG.

Usage: python3 tools/plot_report.py REPORT.md OUT.png

Reads the report's "scores M: a, b, ..." lines (vantle --autoplay-report) and
draws, per mode, every round as a dot (dots of equal score side by side), the
median as a bar and the p90 as a thin bar, on a common score axis. Needs only
Python's standard library: the PNG is written with zlib, the labels with a
small built-in digit font.
"""
import re
import struct
import sys
import zlib

W, H = 900, 560
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 40, 60
BG = (250, 250, 250)
AXIS = (60, 60, 60)
GRID = (220, 220, 220)
COLOURS = [(52, 120, 200), (40, 160, 90), (200, 140, 30), (190, 60, 60), (120, 70, 170)]

# 3x5 glyphs for the labels.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001001001001", "8": "111101111101111",
    "9": "111101111001111", "m": "000000111111101", "o": "000000111101111",
    "d": "001001111101111", "e": "000111111100111", "s": "000011110001110",
    "c": "000000111100111", "r": "000000111100100", " ": "000000000000000",
    "p": "000111101111100", "i": "010000010010010", "a": "000111011101111",
    "n": "000000110101101", "t": "010111010010011", "h": "100100111101101",
    "k": "100101110101101", "b": "100100111101111", "l": "010010010010011",
    "=": "000111000111000", ",": "000000000010100",
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(bytes(BG) * (w * h))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = 3 * (y * self.w + x)
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def text(self, x, y, s, c, scale=3):
        for ch in s:
            glyph = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    gx, gy = i % 3, i // 3
                    self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale,
                              y + (gy + 1) * scale, c)
            x += 4 * scale

    def png(self, path):
        raw = b"".join(b"\0" + bytes(self.px[3 * y * self.w:3 * (y + 1) * self.w])
                       for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))


def read_scores(path):
    scores = {}
    for line in open(path, encoding="utf-8"):
        m = re.match(r"scores (\d+):(.*)", line.strip())
        if m:
            scores[int(m.group(1))] = [int(v) for v in m.group(2).split(",") if v.strip()]
    return scores


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    scores = read_scores(sys.argv[1])
    if not scores:
        sys.exit(f"{sys.argv[1]}: no 'scores M:' lines")
    top = max(max(v) for v in scores.values() if v) if any(scores.values()) else 1
    step = 10 if top <= 100 else 25 if top <= 250 else 50
    top = ((top // step) + 1) * step
    c = Canvas(W, H)
    plot_h = H - TOP - BOTTOM
    y_of = lambda s: TOP + plot_h - int(round(s / top * plot_h))
    for s in range(0, top + 1, step):
        c.rect(LEFT, y_of(s), W - RIGHT, y_of(s) + 1, GRID)
        c.text(LEFT - 14 - 12 * len(str(s)), y_of(s) - 7, str(s), AXIS)
    c.rect(LEFT, TOP, LEFT + 2, TOP + plot_h + 1, AXIS)
    c.rect(LEFT, TOP + plot_h, W - RIGHT, TOP + plot_h + 2, AXIS)
    modes = sorted(scores)
    col = (W - LEFT - RIGHT) // len(modes)
    for k, mode in enumerate(modes):
        values = sorted(scores[mode])
        colour = COLOURS[k % len(COLOURS)]
        cx = LEFT + col * k + col // 2
        counts = {}
        for v in values:
            n = counts.get(v, 0)
            counts[v] = n + 1
            dx = (n // 2 + 1) * 5 * (1 if n % 2 else -1) if n else 0
            y = y_of(v)
            c.rect(cx + dx - 2, y - 2, cx + dx + 3, y + 3, colour)
        if values:
            # The same median as the report's table: between the middle two of an even count.
            n = len(values)
            median = values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2
            p90 = values[min(len(values) - 1, max(0, -(-9 * len(values) // 10) - 1))]
            print(f"mode {mode}: {n} rounds, median {median:g}, p90 {p90}")
            c.rect(cx - col // 3, y_of(median) - 1, cx + col // 3, y_of(median) + 2, AXIS)
            c.rect(cx - col // 5, y_of(p90), cx + col // 5, y_of(p90) + 1, AXIS)
        c.text(cx - 40, TOP + plot_h + 18, f"mode {mode}", AXIS)
    c.text(LEFT, 10, "scores per mode, thick bar = median, thin bar = p90", AXIS, 2)
    c.png(sys.argv[2])
    print(f"wrote {sys.argv[2]}")


if __name__ == "__main__":
    main()
