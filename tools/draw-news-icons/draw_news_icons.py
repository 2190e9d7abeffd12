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

Usage: draw_news_icons.py [OUTPUT_DIR] [--preview FILE]
OUTPUT_DIR defaults to resources/news next to the repository root;
--preview also writes the four pictures side by side, enlarged 8 times.
Only the Python standard library is used.
"""

import math
import os
import struct
import sys
import zlib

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


def globe():
    centre = 7.5
    radius = 5.6
    tilt = math.radians(-22)
    ring_a, ring_b = 7.6, 2.4  # semi-axes of the ring
    light = (-0.5, -0.6, 0.62)  # from the upper left, towards the viewer
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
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
            pixels[y][x] = colour
    return pixels


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def preview(pictures):
    gap = 2
    count = len(pictures)
    width = (SIZE * count + gap * (count - 1)) * PREVIEW_SCALE
    rows = []
    for y in range(SIZE * PREVIEW_SCALE):
        row = []
        for i, pixels in enumerate(pictures):
            if i:
                row += [(200, 200, 200, 255)] * (gap * PREVIEW_SCALE)
            for x in range(SIZE * PREVIEW_SCALE):
                px = pixels[y // PREVIEW_SCALE][x // PREVIEW_SCALE]
                row.append(px if px[3] else (229, 229, 229, 255))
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
    for name, pixels in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(pixels))
    if preview_file:
        with open(preview_file, "wb") as f:
            f.write(preview(list(pictures.values())))


if __name__ == "__main__":
    main(sys.argv)
