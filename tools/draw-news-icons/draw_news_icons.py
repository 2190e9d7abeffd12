#!/usr/bin/env python3
"""Draws the four 16 x 16 pictures of the news tree.

  NewsTorchLit.png    "Project News": a torch with a yellow flame
  NewsSheet.png       every item: a sheet of paper with lines of text
  NewsGlobe.png       "Internet Sites": a globe with a golden ring
  NewsTorchUnlit.png  the failure node: the same torch, unlit, in grey

The torches and the sheet are pixel art written out below, one letter per
pixel ("." is transparent); the globe is computed: a shaded sphere with
land masses and a tilted ring that passes behind it at the top and in front
of it at the bottom.

For screens of twice the density each picture is drawn once more, 32 x 32,
as "<name>@2x.png": the torches and the sheet from shapes with smooth edges,
the globe computed at the finer grid; none is the 16-pixel art blown up.

Usage: draw_news_icons.py [OUTPUT_DIR] [--preview FILE]
OUTPUT_DIR defaults to resources/news next to the repository root;
--preview also writes the four pictures side by side, enlarged 8 times, with
the double-resolution drawings, enlarged 4 times, below them.
Only the Python standard library is used.
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drawkit"))
from drawkit import (SAMPLES, Canvas, both, double_name, either, ellipse, line,  # noqa: E402
                     polygon, rect)

DOUBLE_SCALE = 2

SIZE = 16
PREVIEW_SCALE = 8
TRANSPARENT = (0, 0, 0, 0)

TORCH_SHAPE = [
    "........Y.......",
    ".......YY.......",
    ".......YYY......",
    "......YyYY......",
    "......YyyOY.....",
    ".....YOyyOY.....",
    ".....YOyyOY.....",
    ".....ROOOOR.....",
    "....gGGGGGGg....",
    ".....gGGGGg.....",
    "......bBBb......",
    "......bBBb......",
    "......bBBb......",
    "......bBBb......",
    "......bBBb......",
    ".......bb.......",
]

LIT_TORCH_PALETTE = {
    "y": (255, 252, 190),  # white-hot core
    "Y": (255, 222, 0),    # yellow flame
    "O": (255, 146, 0),    # orange
    "R": (214, 60, 10),    # red base of the flame
    "G": (218, 172, 48),   # gold cup
    "g": (150, 106, 22),   # its dark rim
    "B": (140, 86, 36),    # wooden handle
    "b": (86, 50, 18),     # its dark edges
}

# The unlit torch: no flame, a charred wick, every colour a grey.
UNLIT_TORCH_SHAPE = ["." * SIZE] * 6 + [
    "......dDDd......",
    ".....dDDDDd.....",
] + TORCH_SHAPE[8:]

UNLIT_TORCH_PALETTE = {
    "D": (92, 92, 92),
    "d": (60, 60, 60),
    "G": (176, 176, 176),
    "g": (116, 116, 116),
    "B": (140, 140, 140),
    "b": (86, 86, 86),
}

SHEET_SHAPE = [
    "..kkkkkkkkk.....",
    "..kWWWWWWWkk....",
    "..kWWWWWWWkFk...",
    "..kWllllWWkkkk..",
    "..kWWWWWWWWWWk..",
    "..kWlllllllWWk..",
    "..kWWWWWWWWWWk..",
    "..kWllllllWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWlllllllWWk..",
    "..kWWWWWWWWWWk..",
    "..kWlllllWWWWk..",
    "..kWWWWWWWWWWk..",
    "..kWllllllllWk..",
    "..kWWWWWWWWWWk..",
    "..kkkkkkkkkkkk..",
]

SHEET_PALETTE = {
    "k": (96, 96, 104),    # outline
    "W": (255, 255, 255),  # paper
    "F": (214, 214, 222),  # the folded corner
    "l": (70, 92, 156),    # lines of text
}

OCEAN_DARK = (16, 52, 140)
OCEAN_LIGHT = (96, 168, 244)
LAND_DARK = (28, 112, 40)
LAND_LIGHT = (116, 206, 96)
GLOBE_EDGE = (12, 36, 96)
RING = (236, 190, 40)
RING_DARK = (168, 118, 16)


def from_art(shape, palette):
    assert len(shape) == SIZE and all(len(row) == SIZE for row in shape), shape
    return [[TRANSPARENT if c == "." else palette[c] + (255,) for c in row] for row in shape]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def globe_at(x, y):
    """The globe's colour at a point of the 16-unit grid (pixel centres at .0)."""
    centre = 7.5
    radius = 5.6
    tilt = math.radians(-22)
    ring_a, ring_b = 7.6, 2.4  # semi-axes of the ring
    light = (-0.5, -0.6, 0.62)  # from the upper left, towards the viewer
    dx, dy = x - centre, y - centre
    # The ring in its own frame: u along it, v across it.
    u = dx * math.cos(tilt) + dy * math.sin(tilt)
    v = -dx * math.sin(tilt) + dy * math.cos(tilt)
    ring = math.hypot(u / ring_a, v / ring_b)
    on_ring = 0.80 <= ring <= 1.12
    ring_in_front = v > 0
    d = math.hypot(dx, dy)
    colour = TRANSPARENT
    if d <= radius:
        nx, ny = dx / radius, dy / radius
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        shade = nx * light[0] + ny * light[1] + nz * light[2]
        lon = math.atan2(nx, nz)
        lat = math.asin(max(-1.0, min(1.0, ny)))
        land = math.sin(3 * lon + 0.8) + math.cos(4 * lat - 0.6) * 0.8 > 0.35
        dark, bright = (LAND_DARK, LAND_LIGHT) if land else (OCEAN_DARK, OCEAN_LIGHT)
        colour = mix(dark, bright, shade) + (255,)
        if d > radius - 0.75:
            colour = GLOBE_EDGE + (255,)
    if on_ring and (ring_in_front or d > radius):
        colour = (RING_DARK if ring > 1.0 or ring < 0.88 else RING) + (255,)
    return colour


def globe():
    return [[globe_at(x, y) for x in range(SIZE)] for y in range(SIZE)]


def globe_double():
    """The globe on the finer grid, each pixel the mean of its sample points."""
    size = SIZE * DOUBLE_SCALE
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for j in range(SAMPLES):
                for i in range(SAMPLES):
                    u = (x + (i + 0.5) / SAMPLES) / DOUBLE_SCALE - 0.5
                    v = (y + (j + 0.5) / SAMPLES) / DOUBLE_SCALE - 0.5
                    r, g, b, a = globe_at(u, v)
                    for k, c in enumerate((r * a, g * a, b * a, a)):
                        total[k] += c
            n = SAMPLES * SAMPLES
            alpha = total[3] / n
            if alpha <= 0:
                row.append(TRANSPARENT)
            else:
                row.append(tuple(round(total[k] / total[3]) for k in range(3)) + (round(alpha),))
        pixels.append(row)
    return pixels


def draw_torch(c, lit):
    """The torch in 16-unit design coordinates; pixel (x, y) of the 16-pixel
    art covers [x, x + 1) x [y, y + 1)."""
    p = LIT_TORCH_PALETTE if lit else UNLIT_TORCH_PALETTE
    # The handle tapers to a rounded end, its edges darker.
    handle = either(polygon([(6, 10), (10, 10), (9.4, 15.3), (6.6, 15.3)]),
                    ellipse(8, 15.3, 1.4, 0.6))
    c.fill(handle, p["b"])
    c.fill(polygon([(6.9, 10), (9.1, 10), (8.6, 15.2), (7.4, 15.2)]), p["B"])
    # The cup, wide at its rim.
    cup = polygon([(4, 8), (12, 8), (10.6, 10.2), (5.4, 10.2)])
    c.fill(cup, p["g"])
    c.fill(polygon([(4.7, 8.3), (11.3, 8.3), (10.2, 9.8), (5.8, 9.8)]), p["G"])
    if lit:
        flame = either(ellipse(8.0, 6.2, 3.0, 2.1),
                       polygon([(5.3, 5.6), (8.3, 0.0), (10.7, 5.6)]))
        c.fill(both(flame, rect(0, 0, 16, 8.2)), p["R"])
        c.fill(either(ellipse(8.0, 5.9, 2.4, 1.8), polygon([(5.8, 5.4), (8.3, 0.4), (10.2, 5.4)])),
               p["O"])
        c.fill(either(ellipse(8.0, 5.4, 1.7, 1.5), polygon([(6.4, 5.0), (8.2, 1.0), (9.6, 5.0)])),
               p["Y"])
        c.fill(either(ellipse(7.9, 5.4, 0.9, 1.1), polygon([(7.0, 5.2), (7.8, 2.8), (8.8, 5.2)])),
               p["y"])
    else:
        # A charred wick sits in the cup.
        c.fill(ellipse(8, 7.5, 2.6, 1.3), p["d"])
        c.fill(ellipse(8, 7.2, 1.9, 0.9), p["D"])


def draw_sheet(c):
    p = SHEET_PALETTE
    page = polygon([(2, 0), (11, 0), (14, 3), (14, 16), (2, 16)])
    c.fill(page, p["k"])
    c.fill(polygon([(2.7, 0.7), (10.6, 0.7), (13.3, 3.4), (13.3, 15.3), (2.7, 15.3)]), p["W"])
    c.fill(polygon([(10.4, 0.6), (13.4, 3.6), (10.4, 3.6)]), p["F"])
    c.fill(either(line(10.4, 0.6, 10.4, 3.6, 0.5), line(10.4, 3.6, 13.4, 3.6, 0.5)), p["k"])
    # Twice the lines of the small sheet, one pixel high on whole pixels so
    # that they stay crisp, each of its own length; a short heading first.
    c.fill(rect(4.0, 2.0, 8.5, 2.5), p["l"])
    lengths = [8.0, 7.0, 8.5, 6.0, 8.5, 7.5, 9.0, 5.5, 8.0, 7.0, 4.5]
    for i, length in enumerate(lengths):
        y = 4.0 + i
        c.fill(rect(4.0, y, 4.0 + length, y + 0.5), p["l"])


def draw_double():
    """name -> 32 x 32 RGBA rows."""
    size = SIZE * DOUBLE_SCALE
    pictures = {}
    for name, draw in (("NewsTorchLit.png", lambda c: draw_torch(c, True)),
                       ("NewsSheet.png", draw_sheet),
                       ("NewsTorchUnlit.png", lambda c: draw_torch(c, False))):
        canvas = Canvas(size, DOUBLE_SCALE)
        draw(canvas)
        pictures[name] = canvas.rows()
    pictures["NewsGlobe.png"] = globe_double()
    return pictures


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def preview(pictures, doubles):
    gap = 2
    count = len(pictures)
    width = (SIZE * count + gap * (count - 1)) * PREVIEW_SCALE
    rows = []
    for set_, zoom in ((pictures, PREVIEW_SCALE), (doubles, PREVIEW_SCALE // DOUBLE_SCALE)):
        if rows:
            rows += [[(200, 200, 200, 255)] * width for _ in range(gap * PREVIEW_SCALE)]
        for y in range(SIZE * PREVIEW_SCALE):
            row = []
            for i, pixels in enumerate(set_):
                if i:
                    row += [(200, 200, 200, 255)] * (gap * PREVIEW_SCALE)
                for x in range(SIZE * PREVIEW_SCALE):
                    px = pixels[y // zoom][x // zoom]
                    # The tree's background under the transparent parts.
                    a = px[3] / 255
                    row.append(tuple(round(px[k] * a + 229 * (1 - a)) for k in range(3)) + (255,))
            assert len(row) == width
            rows.append(row)
    return png(rows)


def main(argv):
    args = argv[1:]
    preview_file = None
    if "--preview" in args:
        at = args.index("--preview")
        preview_file = args[at + 1]
        del args[at:at + 2]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = args[0] if args else os.path.join(root, "resources", "news")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "NewsTorchLit.png": from_art(TORCH_SHAPE, LIT_TORCH_PALETTE),
        "NewsSheet.png": from_art(SHEET_SHAPE, SHEET_PALETTE),
        "NewsGlobe.png": globe(),
        "NewsTorchUnlit.png": from_art(UNLIT_TORCH_SHAPE, UNLIT_TORCH_PALETTE),
    }
    doubles = draw_double()
    for name, pixels in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(pixels))
        with open(os.path.join(out, double_name(name)), "wb") as f:
            f.write(png(doubles[name]))
    if preview_file:
        with open(preview_file, "wb") as f:
            f.write(preview(list(pictures.values()), [doubles[name] for name in pictures]))


if __name__ == "__main__":
    main(sys.argv)
