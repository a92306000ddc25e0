#!/usr/bin/env python3
"""Draws the content icons and inline-text sprite sheets into assets/Sprites/.

Run from anywhere: python3 tools/make_content_art.py. Pure Python (zlib only):
each icon is a few signed-distance shapes, supersampled 4x4 per pixel, written
as RGBA PNG. Change a shape or colour here and run it again to change the look.

  assets/Sprites/Icons/<name>.png    content icons (ContentManager icon map)
  assets/Sprites/Inline/<name>.png   sheets for <sprite="name" index=n> in texts
"""
import math, os, random, struct, zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sprites")
SS = 4  # supersampling per axis


def png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# Shapes: functions (x, y) -> signed distance (negative inside), coordinates in 0..1, y down.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r

def box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d

def segment(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d

def polygon(pts):
    def d(x, y):
        best, inside = 1e9, False
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best
    return d

def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)

def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))

def ring(cx, cy, r, t):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - t


def draw(name, size, layers, folder="Icons"):
    """layers: list of (shape, (r, g, b, a)) painted in order."""
    px = [0] * (size * size * 4)
    for j in range(size):
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(SS):
                for si in range(SS):
                    x, y = (i + (si + 0.5) / SS) / size, (j + (sj + 0.5) / SS) / size
                    col = None
                    for shape, c in layers:
                        if shape(x, y) <= 0:
                            col = c
                    if col:
                        a = col[3] / 255.0
                        for k in range(3):
                            acc[k] += col[k] * a
                        acc[3] += a
            n = SS * SS
            if acc[3] > 0:
                o = (j * size + i) * 4
                px[o:o + 4] = [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                               round(255 * acc[3] / n)]
    png(os.path.join(ROOT, folder, name + ".png"), size, size, px)


WHITE = (255, 255, 255, 255)
GOLD, GOLD_DARK, GOLD_LIGHT = (246, 196, 69, 255), (196, 134, 28, 255), (255, 226, 128, 255)


def coin_layers():
    return [(circle(.5, .5, .46), GOLD_DARK), (circle(.5, .5, .38), GOLD), (ring(.5, .5, .30, .025), GOLD_DARK),
            (box(.5, .5, .05, .15, .03), GOLD_DARK), (circle(.36, .32, .06), GOLD_LIGHT)]


def splash(seed):
    rnd = random.Random(seed)
    parts = [circle(.5, .5, .27)]
    for k in range(7 + seed % 3):
        a = 2 * math.pi * k / (7 + seed % 3) + rnd.uniform(-.3, .3)
        dist = rnd.uniform(.16, .26)
        parts.append(circle(.5 + math.cos(a) * dist, .5 + math.sin(a) * dist, rnd.uniform(.09, .15)))
        if rnd.random() < .6:
            d2 = rnd.uniform(.36, .44)
            parts.append(circle(.5 + math.cos(a) * d2, .5 + math.sin(a) * d2, rnd.uniform(.025, .05)))
    return [(union(*parts), WHITE)]


def main():
    # Inline sheets: one cell each (no .meta grid needed).
    draw("gc_gui", 64, coin_layers(), "Inline")
    draw("currency_right", 64, coin_layers(), "Inline")
    red, blue, grey = (229, 72, 77, 255), (56, 132, 255, 255), (150, 156, 170, 255)
    draw("icon_error", 128, [(circle(.5, .5, .46), red), (box(.5, .42, .055, .2, .05), WHITE),
                             (circle(.5, .74, .065), WHITE)])
    draw("icon_info", 128, [(circle(.5, .5, .46), blue), (box(.5, .58, .055, .18, .05), WHITE),
                            (circle(.5, .3, .065), WHITE)])
    draw("icon_coin", 128, coin_layers())
    draw("icon_padlock", 128, [(minus(ring(.5, .4, .2, .06), box(.5, .62, .4, .2)), grey),
                               (box(.5, .4, .08, .12), (0, 0, 0, 0)),
                               (minus(ring(.5, .4, .2, .06), box(.5, .62, .4, .2)), grey),
                               (box(.5, .64, .3, .24, .06), grey), (circle(.5, .6, .06), (90, 94, 106, 255)),
                               (box(.5, .7, .025, .07), (90, 94, 106, 255))])
    draw("icon_ad", 128, [(box(.5, .5, .44, .32, .1), (124, 92, 255, 255)),
                          (polygon([(.4, .33), (.68, .5), (.4, .67)]), WHITE)])
    star = polygon([(.5 + .45 * math.sin(k * math.pi / 5) * (1 if k % 2 == 0 else .45),
                     .53 - .45 * math.cos(k * math.pi / 5) * (1 if k % 2 == 0 else .45)) for k in range(10)])
    draw("icon_star", 128, [(star, GOLD)])
    draw("icon_music", 128, [(circle(.33, .72, .13), WHITE), (circle(.7, .64, .13), WHITE),
                             (box(.43, .45, .04, .27), WHITE), (box(.8, .37, .04, .27), WHITE),
                             (polygon([(.39, .18), (.84, .1), (.84, .24), (.39, .32)]), WHITE)])
    speaker = polygon([(.12, .38), (.3, .38), (.52, .18), (.52, .82), (.3, .62), (.12, .62)])
    draw("icon_sound", 128, [(speaker, WHITE), (minus(ring(.52, .5, .18, .035), box(.3, .5, .22, .5)), WHITE),
                             (minus(ring(.52, .5, .32, .035), box(.3, .5, .22, .5)), WHITE)])
    draw("icon_vibration", 128, [(box(.5, .5, .17, .32, .05), WHITE), (box(.5, .5, .12, .24, .02), (0, 0, 0, 0)),
                                 (segment(.18, .3, .18, .7, .03), WHITE), (segment(.82, .3, .82, .7, .03), WHITE),
                                 (segment(.08, .38, .08, .62, .03), WHITE), (segment(.92, .38, .92, .62, .03), WHITE)])
    draw("icon_notification", 128, [(union(circle(.5, .45, .26), box(.5, .6, .26, .12)), WHITE),
                                    (box(.5, .72, .36, .05, .04), WHITE), (circle(.5, .82, .08), WHITE),
                                    (circle(.5, .16, .06), WHITE)])
    draw("icon_cross", 128, [(segment(.25, .25, .75, .75, .08), WHITE), (segment(.75, .25, .25, .75, .08), WHITE)])
    for k in range(5):
        draw("splash_%d" % k, 128, splash(k + 1))


if __name__ == "__main__":
    main()
