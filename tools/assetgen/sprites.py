"""The game's sprites, drawn with raster.py. Each entry of SPRITES is a file name and
a function that returns its Image. Gameplay sprites that the game tints at run time
(beam, arrows, stains, padlock, cross, particle, icons) are white; UI art carries
its own colours.
"""

import math
import random

from raster import (Image, arc, box, capsule, circle, ellipse, grow, intersect, mix, moved,
                    outline, polygon, radial, rgb, ring, rotated, smooth_union, subtract, union,
                    vertical)

WHITE = (1.0, 1.0, 1.0, 1.0)
SHADOW = rgb("#0B1B3A", 1.0)
# The dark edge round the beam and the arrows. The game tints these sprites by
# multiplying, so the edge stays dark under every tint: a white arrow keeps a dark
# rim on a white stain, a light backdrop or any splash colour.
EDGE = rgb("#0B1B3A", 1.0)
EDGE_WIDTH = 4.0  # art pixels (about 1.7 screen pixels on a 540-wide phone)


def _edged(img, shape, spread=3.0):
    """A dark edge of EDGE_WIDTH round `shape`, softened outwards, drawn before the shape."""
    img.glow(grow(shape, EDGE_WIDTH), EDGE, spread, opacity=0.45)
    img.fill(grow(shape, EDGE_WIDTH), EDGE)

# Primary (orange) and secondary (white/blue) button colourways.
ORANGE = {"top": rgb("#FFC94D"), "bottom": rgb("#FF9322"), "lip": rgb("#D2650B"),
          "shine": rgb("#FFF0B8")}
BLUE = {"top": rgb("#FFFFFF"), "bottom": rgb("#DCE9F7"), "lip": rgb("#8FAFD3"),
        "shine": rgb("#FFFFFF")}
GREEN = {"top": rgb("#7BE08A"), "bottom": rgb("#2FB55A"), "lip": rgb("#1E8544"),
         "shine": rgb("#D5FFD0")}


# --- gameplay -------------------------------------------------------------------

def beam():
    """The bar pivoting at the centre: white face, a faint cool edge for depth."""
    w, h = 720, 56
    img = Image(w, h)
    bar = capsule(30, h / 2, w - 30, h / 2, 22)
    _edged(img, bar, spread=2.0)
    img.fill(bar, vertical(6, rgb("#FFFFFF"), h - 6, rgb("#DDE5EE")))
    # A lighter band along the top edge reads as a rounded bar.
    band = intersect(grow(bar, -4), moved(subtract(bar, moved(bar, 0, 6)), 0, 0))
    img.fill(band, (1, 1, 1, 0.9))
    return img


def beam_pivot():
    """The hub drawn over the beam's centre."""
    s = 72
    img = Image(s, s)
    c = s / 2
    img.glow(circle(c, c + 2, 20), SHADOW, 6, opacity=0.25)
    img.fill(circle(c, c, 22), vertical(12, rgb("#FFFFFF"), 58, rgb("#D3DCE7")))
    img.fill(ring(c, c, 12, 2.2), rgb("#B9C6D6"))
    img.fill(circle(c, c, 5), rgb("#C9D4E1"))
    return img


def cross():
    """Mode 5: the beam's second bar, crossing the first at right angles."""
    s = 720
    img = Image(s, s)
    c = s / 2
    bar_v = capsule(c, 30, c, s - 30, 22)
    bar_h = capsule(30, c, s - 30, c, 22)
    _edged(img, union(bar_v, bar_h), spread=2.0)
    img.fill(union(bar_v, bar_h), vertical(0, rgb("#FFFFFF"), s, rgb("#E4EAF1")),
             bbox=(c - 30, 0, c + 30, s))
    img.fill(union(bar_v, bar_h), vertical(c - 28, rgb("#FFFFFF"), c + 28, rgb("#DDE5EE")),
             bbox=(0, c - 30, s, c + 30))
    return img


def arrow_body():
    """Shaft and fletching of an arrow pointing right (+x); the tip is its own sprite."""
    w, h = 176, 56
    img = Image(w, h)
    cy = h / 2
    shaft = capsule(12, cy, w - 2, cy, 6.5)
    vane = polygon([(6, cy - 19), (24, cy - 19), (58, cy - 4), (40, cy - 4)])
    vanes = grow(union(vane, lambda x, y: vane(x, 2 * cy - y)), 3.0)
    _edged(img, union(vanes, shaft))
    img.fill(vanes, vertical(4, rgb("#F4F7FB"), h - 4, rgb("#D5DEE9")))
    img.fill(shaft, vertical(cy - 7, rgb("#FFFFFF"), cy + 7, rgb("#E3E9F0")))
    return img


def _tip_shape(w, h):
    cy = h / 2
    return grow(polygon([(4, cy - 18), (w - 6, cy), (4, cy + 18), (14, cy)]), 2.0)


def arrow_tip():
    """The arrowhead, pointing right; its left edge meets the shaft's right end."""
    w, h = 56, 48
    img = Image(w, h)
    tip = _tip_shape(w, h)
    _edged(img, tip, spread=1.5)
    img.fill(tip, vertical(4, rgb("#FFFFFF"), h - 4, rgb("#DCE4EE")))
    # A ridge down the middle catches the light.
    img.fill(intersect(polygon([(10, h / 2 - 1.5), (w - 10, h / 2 - 0.5), (w - 10, h / 2 + 0.5),
                                (10, h / 2 + 1.5)]), tip), rgb("#C5D0DD"))
    return img


def arrow_tip_red():
    """The warning overlay drawn over the tip in the first points of modes 1 and 2."""
    w, h = 56, 48
    img = Image(w, h)
    tip = _tip_shape(w, h)
    img.fill(tip, vertical(4, rgb("#FF5A4E"), h - 4, rgb("#D8192B")))
    img.fill(intersect(grow(tip, -3), polygon([(0, 0), (w, h / 2), (0, h / 2)])),
             (1, 0.75, 0.7, 0.35))
    return img


def slad(seed):
    """A paint splat: a wobbly blob with arms and flung droplets, white for tinting."""
    s = 256
    c = s / 2
    rnd = random.Random(1000 + seed)
    img = Image(s, s)
    base = 46 + rnd.uniform(-4, 6)
    waves = [(k, rnd.uniform(0.03, 0.09) / (1 + k * 0.15), rnd.uniform(0, math.tau))
             for k in (3, 5, 7, 11)]

    def blob(x, y):
        dx, dy = x - c, y - c
        ang = math.atan2(dy, dx)
        r = base * (1 + sum(a * math.sin(k * ang + p) for k, a, p in waves))
        return math.hypot(dx, dy) - r

    shape = blob
    arms = rnd.randint(5, 8)
    start = rnd.uniform(0, math.tau)
    for i in range(arms):
        ang = start + i * math.tau / arms + rnd.uniform(-0.35, 0.35)
        length = rnd.uniform(base * 1.1, base * 1.9)
        width = rnd.uniform(5, 11)
        ex, ey = c + math.cos(ang) * length, c + math.sin(ang) * length
        arm = capsule(c + math.cos(ang) * base * 0.6, c + math.sin(ang) * base * 0.6, ex, ey,
                      width * 0.55)
        end = circle(ex, ey, width)
        shape = smooth_union(shape, smooth_union(arm, end, 8), 14)
    drops = []
    for _ in range(rnd.randint(5, 9)):
        ang = rnd.uniform(0, math.tau)
        dist = rnd.uniform(base * 1.6, 112 - 10)
        r = rnd.uniform(3, 8.5) * (1.2 - dist / 160)
        drops.append(circle(c + math.cos(ang) * dist, c + math.sin(ang) * dist, max(r, 2.5)))
    shape = union(shape, *drops)
    img.fill(shape, WHITE)
    return img


def burst_particle():
    s = 64
    img = Image(s, s)
    c = s / 2
    img.glow(circle(c, c, 10), WHITE, 20)
    img.fill(circle(c, c, 12), WHITE)
    return img


def cursor():
    """The touch cursor: a soft ring (shown only when a scene wants to show it)."""
    s = 96
    img = Image(s, s)
    c = s / 2
    img.glow(ring(c, c, 30, 4), (1, 1, 1, 0.5), 8)
    img.fill(ring(c, c, 30, 3.5), WHITE)
    img.fill(circle(c, c, 8), (1, 1, 1, 0.85))
    return img


def pointer():
    """The mode strip's pointer: a rounded triangle pointing down."""
    w, h = 64, 52
    img = Image(w, h)
    tri = grow(polygon([(10, 8), (w - 10, 8), (w / 2, h - 10)]), 5)
    img.glow(moved(tri, 0, 3), SHADOW, 5, opacity=0.25)
    img.fill(tri, vertical(0, rgb("#FFFFFF"), h, rgb("#E1E8F0")))
    return img


# --- money, locks -----------------------------------------------------------------

def _star(cx, cy, r_out, r_in, points=5, rotation=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / points)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return polygon(pts)


def coin():
    s = 128
    img = Image(s, s)
    c = s / 2
    img.glow(circle(c, c + 4, 54), SHADOW, 6, opacity=0.3)
    img.fill(circle(c, c + 3, 56), rgb("#C4700C"))  # edge seen below the face
    img.fill(circle(c, c, 56), vertical(8, rgb("#FFE27A"), 120, rgb("#F3A21F")))
    img.fill(ring(c, c, 45, 3.2), rgb("#D98A14"))
    img.fill(circle(c, c, 41), vertical(20, rgb("#FFD24A"), 108, rgb("#F7B02C")))
    star = grow(_star(c, c + 1, 27, 12), 2)
    img.fill(moved(star, 0, 2.5), rgb("#C97A10", 0.8))
    img.fill(star, vertical(30, rgb("#FFF6C8"), 94, rgb("#FFD970")))
    # A crescent of light on the upper left.
    shine = subtract(circle(c, c, 50), circle(c + 7, c + 8, 50))
    img.fill(shine, (1, 1, 1, 0.45))
    return img


def padlock():
    s = 128
    img = Image(s, s)
    c = s / 2
    shackle = arc(c, 50, 26, 7.5, math.pi, 2 * math.pi)
    shackle = union(shackle, capsule(c - 26, 50, c - 26, 64, 7.5), capsule(c + 26, 50, c + 26, 64, 7.5))
    img.fill(shackle, vertical(16, rgb("#FFFFFF"), 70, rgb("#D8E0EA")))
    body = box(c, 84, 40, 30, 12)
    hole = union(circle(c, 78, 8), polygon([(c - 4.5, 80), (c + 4.5, 80), (c + 6, 98), (c - 6, 98)]))
    img.fill(subtract(body, grow(hole, 0)), vertical(54, rgb("#FFFFFF"), 114, rgb("#DDE4EC")))
    img.fill(subtract(intersect(body, moved(subtract(body, moved(body, 0, 5)), 0, 0)), hole),
             (1, 1, 1, 0.8))
    return img


# --- UI: panels, buttons, bars ------------------------------------------------------

def panel():
    """White card with a soft shadow. 9-slice: 56 px borders on a 176 px square."""
    s = 176
    img = Image(s, s)
    shape = box(s / 2, s / 2 - 4, 72, 72, 36)
    img.glow(moved(shape, 0, 6), SHADOW, 12, opacity=0.35)
    img.fill(shape, vertical(16, rgb("#FFFFFF"), 156, rgb("#EEF3F9")))
    return img


def panel_dark():
    """Translucent navy card for overlays and counters. 9-slice: 40 px borders, 128 px."""
    s = 128
    img = Image(s, s)
    shape = box(s / 2, s / 2, 60, 60, 30)
    img.fill(shape, rgb("#0C1A36", 0.55))
    img.fill(outline(shape, 1.2), (1, 1, 1, 0.12))
    return img


def panel_inset():
    """Light recessed well for lists and slots. 9-slice: 32 px borders, 112 px."""
    s = 112
    img = Image(s, s)
    shape = box(s / 2, s / 2, 52, 52, 24)
    img.fill(shape, rgb("#DDE6F1"))
    img.fill(intersect(shape, subtract(shape, moved(shape, 0, 4))), rgb("#C4D1E2"))
    return img


def _button(w, h, colours, pressed, radius=None):
    """A face over a darker lip; pressed, the face sinks onto the lip."""
    img = Image(w, h)
    lip_h = 10
    sink = 7 if pressed else 0
    r = radius if radius is not None else (h - lip_h - 12) / 2
    hw = w / 2 - 8
    hh = (h - lip_h - 12) / 2
    face_cy = 6 + hh + sink
    lip = box(w / 2, 6 + hh + lip_h, hw, hh, r)
    face = box(w / 2, face_cy, hw, hh, r)
    img.glow(moved(lip, 0, 3), SHADOW, 5, opacity=0.3)
    img.fill(lip, colours["lip"])
    img.fill(face, vertical(face_cy - hh, colours["top"], face_cy + hh, colours["bottom"]))
    # A thin bright rim just inside the top edge.
    rim = intersect(grow(face, -3), subtract(face, moved(face, 0, 5)))
    img.fill(grow(rim, -0.5), (colours["shine"][0], colours["shine"][1], colours["shine"][2], 0.7))
    return img


def button(colours, pressed):
    """Wide pill button. 9-slice: 64 px left and right borders, whole height."""
    return lambda: _button(360, 132, colours, pressed)


def button_round(colours, pressed):
    return lambda: _button(152, 160, colours, pressed)


def combo_segment(lit):
    w, h = 56, 28
    img = Image(w, h)
    shape = box(w / 2, h / 2, 24, 10, 8)
    if lit:
        img.glow(shape, rgb("#FFD34D", 0.9), 5)
        img.fill(shape, vertical(4, rgb("#FFF3B0"), 24, rgb("#FFB92E")))
    else:
        img.fill(shape, rgb("#0C1A36", 0.4))
        img.fill(outline(shape, 1.0), (1, 1, 1, 0.25))
    return img


def progress_bar(fill):
    """Rounded bar for counters and cooldowns. 9-slice: 20 px left and right borders."""
    w, h = 160, 36
    img = Image(w, h)
    shape = box(w / 2, h / 2, 76, 14, 14)
    if fill:
        img.fill(shape, vertical(4, rgb("#9AF29A"), 32, rgb("#2FB55A")))
        img.fill(intersect(grow(shape, -2), subtract(shape, moved(shape, 0, 4))), (1, 1, 1, 0.5))
    else:
        img.fill(shape, rgb("#0C1A36", 0.45))
    return img


def slot_frame():
    """Customise-screen slot: a rounded square frame. 9-slice: 44 px borders, 160 px."""
    s = 160
    img = Image(s, s)
    shape = box(s / 2, s / 2, 72, 72, 28)
    img.fill(outline(grow(shape, -3), 4), (1, 1, 1, 1))
    return img


def slot_back():
    s = 160
    img = Image(s, s)
    shape = box(s / 2, s / 2 - 2, 70, 70, 26)
    img.glow(moved(shape, 0, 4), SHADOW, 6, opacity=0.3)
    img.fill(shape, vertical(10, rgb("#FFFFFF"), 150, rgb("#E3EBF5")))
    return img


def slot_frame_selected():
    """The selected slot's frame: a thick ring with a soft outer glow (tinted at run time).
    9-slice: 48 px borders, 176 px."""
    s = 176
    img = Image(s, s)
    shape = box(s / 2, s / 2, 72, 72, 28)
    img.glow(outline(shape, 5), WHITE, 10, opacity=0.55)
    img.fill(outline(shape, 6), WHITE)
    return img


def slot_frame_highlight():
    """The roulette's highlight: a thick bright ring with a wide glow over a lit card, readable
    at a glance as it sweeps.
    9-slice: 48 px borders, 176 px."""
    s = 176
    img = Image(s, s)
    shape = box(s / 2, s / 2, 72, 72, 28)
    img.glow(outline(shape, 5), WHITE, 14, opacity=0.9)
    img.fill(grow(shape, -6), (1, 1, 1, 0.28))
    img.fill(outline(shape, 7), WHITE)
    return img


def slot_corners():
    """Corner brackets around a slot: the decoration of one featured cell. 9-slice: 56 px."""
    s = 176
    img = Image(s, s)
    c = s / 2
    ring_shape = outline(box(c, c, 80, 80, 30), 3.5)
    corners = union(*(box(x, y, 40, 40) for x in (8, s - 8) for y in (8, s - 8)))
    img.fill(intersect(ring_shape, corners), WHITE)
    return img


def part_marker(filled):
    """A collected (filled) or missing (ring) part marker under a locked slot."""
    s = 48
    img = Image(s, s)
    c = s / 2
    img.glow(circle(c, c + 1.5, 17), SHADOW, 3, opacity=0.35)
    if filled:
        img.fill(circle(c, c, 17), vertical(8, rgb("#FFE07A"), 40, rgb("#FFB23A")))
        img.fill(outline(circle(c, c, 17), 1.5), rgb("#C77A12"))
    else:
        img.fill(circle(c, c, 17), (0.05, 0.08, 0.18, 0.55))
        img.fill(outline(circle(c, c, 15.5), 3), (1, 1, 1, 0.95))
    return img


def vignette():
    """Dark edges for the gameplay vignette; the centre is clear."""
    s = 256
    img = Image(s, s)
    c = s / 2

    def shade(x, y):
        d = math.hypot(x - c, y - c) / (c * 1.3)
        t = max(0.0, min(1.0, (d - 0.45) / 0.55))
        return (0.02, 0.04, 0.1, t * t * 0.85)
    img.fill(lambda x, y: -1.0, shade)
    return img


def pixel():
    """A white square for solid quads (fades, flashes, bars)."""
    img = Image(4, 4)
    img.fill(lambda x, y: -1.0, WHITE)
    return img


# --- icons (white glyphs on 128 x 128) --------------------------------------------------

S = 128
C = S / 2


def _icon(shape):
    def make():
        img = Image(S, S)
        img.fill(shape, WHITE)
        return img
    return make


def _gear():
    teeth = [rotated(box(C, C - 40, 9, 12, 3), i * 45.0, C, C) for i in range(8)]
    return subtract(union(circle(C, C, 36), *teeth), circle(C, C, 15))


def _speaker():
    body = union(box(C - 30, C, 12, 15, 3), polygon([(C - 26, C - 14), (C - 2, C - 36),
                                                      (C - 2, C + 36), (C - 26, C + 14)]))
    return grow(body, 2)


def _waves():
    return union(arc(C + 2, C, 22, 5, -0.85, 0.85), arc(C + 2, C, 40, 5, -0.85, 0.85))


def _slash(shape):
    cut = capsule(C - 42, C - 42, C + 42, C + 42, 11)
    bar = capsule(C - 42, C - 42, C + 42, C + 42, 5.5)
    return union(subtract(shape, cut), bar)


def _note():
    heads = union(rotated(ellipse(C - 26, C + 30, 15, 11), -20, C - 26, C + 30),
                  rotated(ellipse(C + 26, C + 20, 15, 11), -20, C + 26, C + 20))
    stems = union(box(C - 14, C - 4, 4.5, 34), box(C + 38, C - 14, 4.5, 34))
    beam = polygon([(C - 18.5, C - 42), (C + 42.5, C - 52), (C + 42.5, C - 36), (C - 18.5, C - 26)])
    return union(heads, stems, beam)


def _phone():
    return subtract(box(C, C, 20, 36, 7), union(box(C, C - 2, 13, 25, 2), circle(C, C + 30, 0.1)))


def _vibration():
    zig_l = union(capsule(C - 36, C - 22, C - 44, C - 8, 4), capsule(C - 44, C - 8, C - 36, C + 8, 4),
                  capsule(C - 36, C + 8, C - 44, C + 22, 4))
    zig_r = union(capsule(C + 36, C - 22, C + 44, C - 8, 4), capsule(C + 44, C - 8, C + 36, C + 8, 4),
                  capsule(C + 36, C + 8, C + 44, C + 22, 4))
    return union(_phone(), zig_l, zig_r)


def _back():
    return union(capsule(C - 30, C, C + 34, C, 8), capsule(C - 30, C, C - 4, C - 26, 8),
                 capsule(C - 30, C, C - 4, C + 26, 8))


def _close():
    return union(capsule(C - 30, C - 30, C + 30, C + 30, 9), capsule(C - 30, C + 30, C + 30, C - 30, 9))


def _play():
    return grow(polygon([(C - 22, C - 34), (C + 34, C), (C - 22, C + 34)]), 5)


def _pause():
    return union(box(C - 16, C, 9, 34, 4), box(C + 16, C, 9, 34, 4))


def _home():
    roof = grow(polygon([(C, C - 40), (C + 42, C - 2), (C - 42, C - 2)]), 3)
    house = union(roof, box(C, C + 16, 30, 26, 5))
    return subtract(house, box(C, C + 28, 9, 16, 3))


def _replay():
    ring_part = arc(C, C + 4, 32, 7, -math.pi * 0.35, math.pi * 1.35)
    head = grow(polygon([(C + 10, C - 44), (C + 34, C - 26), (C + 8, C - 12)]), 2)
    return union(ring_part, head)


def _customise():
    """A painter's palette with four paint wells cut out."""
    pal = ellipse(C, C, 50, 42)
    thumb = circle(C + 22, C + 20, 10)
    notch = circle(C + 42, C + 34, 16)
    wells = union(circle(C - 24, C - 10, 8), circle(C - 6, C - 26, 8), circle(C + 18, C - 22, 8),
                  circle(C - 22, C + 16, 8))
    return subtract(subtract(subtract(pal, thumb), notch), wells)


def _star_icon():
    return grow(_star(C, C + 4, 50, 21), 4)


def _advert():
    """A video screen with a play sign: 'watch an advert'."""
    screen = box(C, C, 50, 36, 10)
    play = grow(polygon([(C - 10, C - 16), (C + 18, C), (C - 10, C + 16)]), 3)
    return subtract(screen, play)


def _share():
    dots = union(circle(C + 26, C - 28, 13), circle(C - 26, C, 13), circle(C + 26, C + 28, 13))
    links = union(capsule(C - 26, C, C + 26, C - 28, 5), capsule(C - 26, C, C + 26, C + 28, 5))
    return union(dots, links)


def _check():
    return union(capsule(C - 34, C + 2, C - 10, C + 26, 9), capsule(C - 10, C + 26, C + 36, C - 26, 9))


def _error():
    disc = circle(C, C, 50)
    mark = union(capsule(C, C - 28, C, C + 6, 7), circle(C, C + 26, 7.5))
    return subtract(disc, mark)


def _info():
    disc = circle(C, C, 50)
    mark = union(capsule(C, C - 4, C, C + 28, 7), circle(C, C - 26, 7.5))
    return subtract(disc, mark)


def _coin_icon():
    return subtract(circle(C, C, 48), grow(_star(C, C + 2, 26, 11), 2))


SPRITES = [
    ("background.png", None),  # drawn by background() with its own writer options
    ("beam.png", beam),
    ("beam_pivot.png", beam_pivot),
    ("cross.png", cross),
    ("arrow.png", arrow_body),
    ("arrow_tip.png", arrow_tip),
    ("arrow_tip_red.png", arrow_tip_red),
    ("slad_0.png", lambda: slad(0)),
    ("slad_1.png", lambda: slad(1)),
    ("slad_2.png", lambda: slad(2)),
    ("slad_3.png", lambda: slad(3)),
    ("slad_4.png", lambda: slad(4)),
    ("burst_particle.png", burst_particle),
    ("cursor.png", cursor),
    ("pointer.png", pointer),
    ("coin.png", coin),
    ("padlock.png", padlock),
    ("panel.png", panel),
    ("panel_dark.png", panel_dark),
    ("panel_inset.png", panel_inset),
    ("button_normal.png", button(ORANGE, False)),
    ("button_pressed.png", button(ORANGE, True)),
    ("button_secondary_normal.png", button(BLUE, False)),
    ("button_secondary_pressed.png", button(BLUE, True)),
    ("button_green_normal.png", button(GREEN, False)),
    ("button_green_pressed.png", button(GREEN, True)),
    ("button_round_normal.png", button_round(ORANGE, False)),
    ("button_round_pressed.png", button_round(ORANGE, True)),
    ("button_round_secondary_normal.png", button_round(BLUE, False)),
    ("button_round_secondary_pressed.png", button_round(BLUE, True)),
    ("combo_segment_on.png", lambda: combo_segment(True)),
    ("combo_segment_off.png", lambda: combo_segment(False)),
    ("progress_fill.png", lambda: progress_bar(True)),
    ("progress_back.png", lambda: progress_bar(False)),
    ("slot_frame.png", slot_frame),
    ("slot_back.png", slot_back),
    ("slot_frame_selected.png", slot_frame_selected),
    ("slot_frame_highlight.png", slot_frame_highlight),
    ("slot_corners.png", slot_corners),
    ("part_filled.png", lambda: part_marker(True)),
    ("part_empty.png", lambda: part_marker(False)),
    ("vignette.png", vignette),
    ("pixel.png", pixel),
    ("icon_settings.png", _icon(_gear())),
    ("icon_sound_on.png", _icon(union(_speaker(), _waves()))),
    ("icon_sound_off.png", _icon(_slash(union(_speaker(), _waves())))),
    ("icon_music.png", _icon(_note())),
    ("icon_music_off.png", _icon(_slash(_note()))),
    ("icon_vibration.png", _icon(_vibration())),
    ("icon_vibration_off.png", _icon(_slash(_vibration()))),
    ("icon_back.png", _icon(_back())),
    ("icon_close.png", _icon(_close())),
    ("icon_play.png", _icon(_play())),
    ("icon_pause.png", _icon(_pause())),
    ("icon_home.png", _icon(_home())),
    ("icon_replay.png", _icon(_replay())),
    ("icon_customise.png", _icon(_customise())),
    ("icon_star.png", _icon(_star_icon())),
    ("icon_advert.png", _icon(_advert())),
    ("icon_share.png", _icon(_share())),
    ("icon_check.png", _icon(_check())),
    ("icon_error.png", _icon(_error())),
    ("icon_info.png", _icon(_info())),
    ("icon_coin.png", _icon(_coin_icon())),
]


# 9-slice borders in pixels (left, bottom, right, top), written beside each sprite as
# "<file>.meta" so the engine's UI images stretch the middle and keep the corners. Each
# border covers the shape's rounded corner and its shadow or lip.
BORDERS = {
    "panel.png": (56, 56, 56, 56),
    "panel_dark.png": (40, 40, 40, 40),
    "panel_inset.png": (32, 32, 32, 32),
    "button_normal.png": (64, 0, 64, 0),
    "button_pressed.png": (64, 0, 64, 0),
    "button_secondary_normal.png": (64, 0, 64, 0),
    "button_secondary_pressed.png": (64, 0, 64, 0),
    "button_green_normal.png": (64, 0, 64, 0),
    "button_green_pressed.png": (64, 0, 64, 0),
    "progress_fill.png": (20, 0, 20, 0),
    "progress_back.png": (20, 0, 20, 0),
    "slot_back.png": (40, 40, 40, 40),
    "slot_frame.png": (44, 44, 44, 44),
    "slot_frame_selected.png": (48, 48, 48, 48),
    "slot_frame_highlight.png": (48, 48, 48, 48),
    "slot_corners.png": (56, 56, 56, 56),
}


# --- background -----------------------------------------------------------------------

BACKGROUND_SIZE = (540, 960)


def background():
    """Teal-blue to periwinkle, about 20% luminance everywhere: white and black sprites
    both keep a contrast of more than 4:1 on it. Faint rings around the pivot and a
    gentle vignette; dithered against banding when scaled up."""
    w, h = BACKGROUND_SIZE
    img = Image(w, h)
    top, bottom = rgb("#3A86B4"), rgb("#5470BE")
    cx, cy = w / 2, h / 2
    rings = [90, 170, 250, 330, 410]
    px = img.px
    for y in range(h):
        base = mix(top, bottom, y / (h - 1))
        for x in range(w):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            glow = max(0.0, 1.0 - d / 420.0) ** 2 * 0.07
            edge = max(0.0, (d - 330.0) / 400.0) ** 2 * 0.22
            ringv = 0.0
            for r in rings:
                ringv = max(ringv, max(0.0, 1.0 - abs(d - r) / 1.6))
            k = 1.0 + glow - edge
            i = (y * w + x) * 4
            r_, g_, b_ = base[0] * k, base[1] * k, base[2] * k
            a = ringv * 0.06
            px[i] = r_ + (1 - r_) * a
            px[i + 1] = g_ + (1 - g_) * a
            px[i + 2] = b_ + (1 - b_) * a
            px[i + 3] = 1.0
    return img


def background_dither():
    rnd = random.Random(7)
    table = [rnd.uniform(-0.5, 0.5) for _ in range(4096)]
    return lambda x, y: table[(x * 73 + y * 151) & 4095]
