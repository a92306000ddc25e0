"""A tiny deterministic rasteriser for the game's sprites (standard library only).

Shapes are signed distance functions in pixel coordinates (x right, y down, pixel
centres at +0.5): negative inside, positive outside, in pixels. Filling a shape
gives anti-aliased edges from the distance itself, so every sprite is smooth at
its native size without supersampling, and the same script always writes the
same bytes.
"""

import math
import struct
import zlib


# --- distance functions -------------------------------------------------------

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Approximate but smooth enough for anti-aliasing (scaled circle distance).
    m = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * m


def box(cx, cy, hw, hh, r=0.0):
    """Rounded rectangle centred at (cx, cy) with half sizes hw, hh and corner radius r."""
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        ox, oy = max(qx, 0.0), max(qy, 0.0)
        return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r
    return d


def capsule(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def d(x, y):
        px, py = x - ax, y - ay
        h = max(0.0, min(1.0, (px * dx + py * dy) / ll))
        return math.hypot(px - dx * h, py - dy * h) - r
    return d


def polygon(points):
    """Exact distance to a simple polygon (convex or not)."""
    pts = list(points)
    n = len(pts)

    def d(x, y):
        best = float("inf")
        sign = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            ll = ex * ex + ey * ey or 1e-9
            h = max(0.0, min(1.0, (wx * ex + wy * ey) / ll))
            bx, by = wx - ex * h, wy - ey * h
            best = min(best, bx * bx + by * by)
            c1 = y >= yi
            c2 = y < yj
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best)
    return d


def ring(cx, cy, r, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half_width


def arc(cx, cy, r, half_width, a0, a1):
    """A ring from angle a0 to a1 (radians, y down so positive turns clockwise) with round caps."""
    e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    mid = (a0 + a1) / 2
    span = abs(a1 - a0) / 2

    def d(x, y):
        ang = math.atan2(y - cy, x - cx)
        diff = (ang - mid + math.pi) % (2 * math.pi) - math.pi
        if abs(diff) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - half_width
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - half_width
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def smooth_union(a, b, k):
    def d(x, y):
        da, db = a(x, y), b(x, y)
        h = max(k - abs(da - db), 0.0) / k
        return min(da, db) - h * h * k * 0.25
    return d


def grow(shape, r):
    return lambda x, y: shape(x, y) - r


def outline(shape, half_width):
    return lambda x, y: abs(shape(x, y)) - half_width


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def rotated(shape, degrees, cx, cy):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)

    def d(x, y):
        px, py = x - cx, y - cy
        return shape(cx + px * c + py * s, cy - px * s + py * c)
    return d


# --- paints -------------------------------------------------------------------

def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def vertical(y0, c0, y1, c1):
    span = (y1 - y0) or 1e-9
    return lambda x, y: mix(c0, c1, (y - y0) / span)


def radial(cx, cy, r, c0, c1):
    return lambda x, y: mix(c0, c1, math.hypot(x - cx, y - cy) / r)


def smoothstep(e0, e1, v):
    t = max(0.0, min(1.0, (v - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


# --- images -------------------------------------------------------------------

class Image:
    """Premultiplied RGBA floats, row-major, origin top left."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [0.0] * (width * height * 4)

    def blend(self, x, y, r, g, b, a):
        """Source-over with a straight colour and coverage-scaled alpha."""
        if a <= 0.0:
            return
        i = (y * self.width + x) * 4
        p = self.px
        k = 1.0 - a
        p[i] = r * a + p[i] * k
        p[i + 1] = g * a + p[i + 1] * k
        p[i + 2] = b * a + p[i + 2] * k
        p[i + 3] = a + p[i + 3] * k

    def _bounds(self, bbox):
        if bbox is None:
            return 0, 0, self.width, self.height
        x0, y0, x1, y1 = bbox
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1))))

    def fill(self, shape, paint, bbox=None, opacity=1.0):
        """Fills a distance function with a colour or a paint function of (x, y)."""
        x0, y0, x1, y1 = self._bounds(bbox)
        solid = not callable(paint)
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                d = shape(px, py)
                if d >= 0.5:
                    continue
                cov = 1.0 if d <= -0.5 else 0.5 - d
                r, g, b, a = paint if solid else paint(px, py)
                self.blend(x, y, r, g, b, a * cov * opacity)

    def glow(self, shape, colour, spread, offset=(0.0, 0.0), opacity=1.0, bbox=None):
        """A soft copy of a shape (drop shadows and glows): full inside, fading over `spread`."""
        ox, oy = offset
        x0, y0, x1, y1 = self._bounds(bbox)
        r, g, b, a = colour
        for y in range(y0, y1):
            py = y + 0.5 - oy
            for x in range(x0, x1):
                d = shape(x + 0.5 - ox, py)
                if d >= spread:
                    continue
                cov = 1.0 - smoothstep(-spread, spread, d)
                self.blend(x, y, r, g, b, a * cov * opacity)

    def paste(self, other, dx, dy, opacity=1.0):
        for y in range(other.height):
            ty = y + dy
            if ty < 0 or ty >= self.height:
                continue
            for x in range(other.width):
                tx = x + dx
                if tx < 0 or tx >= self.width:
                    continue
                i = (y * other.width + x) * 4
                a = other.px[i + 3] * opacity
                if a <= 0:
                    continue
                pa = other.px[i + 3]
                self.blend(tx, ty, other.px[i] / pa, other.px[i + 1] / pa, other.px[i + 2] / pa, a)

    def straight_colours(self, bleed=3):
        """Un-premultiplied colours; transparent pixels take their neighbours' colour
        (`bleed` pixels deep) so filtered scaling shows no dark fringes at edges."""
        w, h = self.width, self.height
        col = [None] * (w * h)
        for k in range(w * h):
            a = self.px[k * 4 + 3]
            if a > 1e-6:
                col[k] = (self.px[k * 4] / a, self.px[k * 4 + 1] / a, self.px[k * 4 + 2] / a)
        for _ in range(bleed):
            grown = list(col)
            for y in range(h):
                for x in range(w):
                    k = y * w + x
                    if col[k] is not None:
                        continue
                    acc = [0.0, 0.0, 0.0]
                    n = 0
                    for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                        if 0 <= nx < w and 0 <= ny < h:
                            c = col[ny * w + nx]
                            if c is not None:
                                acc[0] += c[0]
                                acc[1] += c[1]
                                acc[2] += c[2]
                                n += 1
                    if n:
                        grown[k] = (acc[0] / n, acc[1] / n, acc[2] / n)
            col = grown
        return col

    def rows_rgba8(self, dither=None, bleed=3):
        """Un-premultiplied 8-bit rows. `dither(x, y)` adds a value in [-0.5, 0.5] LSB."""
        out = []
        w = self.width
        col = self.straight_colours(bleed)
        for y in range(self.height):
            row = bytearray(w * 4)
            for x in range(w):
                k = y * w + x
                c = col[k]
                if c is None:
                    continue
                n = dither(x, y) if dither else 0.0
                j = x * 4
                for ch in range(3):
                    v = c[ch] * 255.0 + n
                    row[j + ch] = 0 if v <= 0 else 255 if v >= 255 else int(v + 0.5)
                va = self.px[k * 4 + 3] * 255.0
                row[j + 3] = 255 if va >= 255 else int(va + 0.5)
            out.append(bytes(row))
        return out


def write_png(path, image, opaque=False, dither=None):
    """RGBA (or RGB when opaque) 8-bit PNG with per-row Paeth/sub filtering chosen by size."""
    rows = image.rows_rgba8(dither, bleed=0 if opaque else 3)
    channels = 3 if opaque else 4
    if opaque:
        rows = [bytes(b for k, b in enumerate(row) if k % 4 != 3) for row in rows]
    raw = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        best = None
        for kind in (0, 1, 2, 4):
            f = _filter(kind, row, prev, channels)
            score = sum(v if v < 128 else 256 - v for v in f)
            if best is None or score < best[0]:
                best = (score, kind, f)
        raw.append(best[1])
        raw.extend(best[2])
        prev = row
    colour_type = 2 if opaque else 6
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, colour_type, 0, 0, 0)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + \
        chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def _filter(kind, row, prev, bpp):
    n = len(row)
    if kind == 0:
        return row
    out = bytearray(n)
    for i in range(n):
        a = row[i - bpp] if i >= bpp else 0
        b = prev[i]
        if kind == 1:
            out[i] = (row[i] - a) & 0xFF
        elif kind == 2:
            out[i] = (row[i] - b) & 0xFF
        else:
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            out[i] = (row[i] - pred) & 0xFF
    return out
