#!/usr/bin/env python3
"""Draws the six 64 x 64 wallpaper tiles of the colour schemes.

Each tile is a fine grain around the scheme's average colour: a luminance
grain (one sharp layer, one softened by a 3 x 3 blur) shared by the three
channels, and a faint colour grain of its own per channel. Every blur wraps
around the edges, so the tiles repeat without a seam. The tile is then
shifted so that its mean is the table's average colour to the nearest unit;
every channel of every pixel stays well within 55 of that average.

The random numbers come from a fixed seed per scheme, so a run gives the same
pixels every time. Only the Python standard library is used.

For screens of twice the density each tile is drawn once more, 128 x 128, as
"<name>@2x.png": the sharp grain is drawn per pixel of the finer grid and the
soft grain is blurred over twice the pixels, so that its patches keep their
size on the screen; it is a texture of its own, not the small tile blown up.

Usage: draw_scheme_tiles.py [OUTPUT_DIR]
OUTPUT_DIR defaults to resources/schemes next to the repository root.
"""

import os
import random
import struct
import sys
import zlib

SIZE = 64
SHARP_GRAIN = 18   # amplitude of the pixel-by-pixel luminance grain
SOFT_GRAIN = 14    # amplitude of the blurred luminance grain
COLOUR_GRAIN = 5   # amplitude of each channel's own grain
MAX_DEVIATION = 55 # the limit every channel of every pixel must keep

SCHEMES = [
    # name, average colour, seed
    ("Green", (112, 138, 112), 1001),
    ("Gold", (158, 149, 110), 1002),
    ("Aqua", (98, 151, 151), 1003),
    ("Blue", (112, 130, 147), 1004),
    ("Purple", (129, 122, 143), 1005),
    ("Silver", (147, 147, 147), 1006),
]


def noise(rng, size):
    """A size x size field of values in [-1, 1)."""
    return [[rng.random() * 2.0 - 1.0 for _ in range(size)] for _ in range(size)]


def blurred(field, reach):
    """Box blur over (2 reach + 1)^2 pixels that wraps around, so the tile
    stays seamless."""
    size = len(field)
    span = range(-reach, reach + 1)
    out = [[0.0] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            total = 0.0
            for dy in span:
                for dx in span:
                    total += field[(y + dy) % size][(x + dx) % size]
            out[y][x] = total / len(span) ** 2
    return out


def draw_tile(average, seed, scale=1):
    size = SIZE * scale
    rng = random.Random(seed)
    sharp = noise(rng, size)
    # A blur narrows the spread by its width; scaling by the width brings it
    # back near [-1, 1].
    width = 2 * scale + 1
    soft = [[v * width for v in row] for row in blurred(noise(rng, size), scale)]
    colour = [noise(rng, size) for _ in range(3)]

    pixels = [[[0, 0, 0] for _ in range(size)] for _ in range(size)]
    for y in range(size):
        for x in range(size):
            grain = SHARP_GRAIN * sharp[y][x] + SOFT_GRAIN * max(-1.0, min(1.0, soft[y][x]))
            for c in range(3):
                value = average[c] + grain + COLOUR_GRAIN * colour[c][y][x]
                pixels[y][x][c] = int(round(value))

    # Shift each channel so the tile's mean is the table's average.
    count = size * size
    for c in range(3):
        mean = sum(pixels[y][x][c] for y in range(size) for x in range(size)) / count
        shift = int(round(average[c] - mean))
        for y in range(size):
            for x in range(size):
                pixels[y][x][c] = max(0, min(255, pixels[y][x][c] + shift))

    for c in range(3):
        mean = sum(pixels[y][x][c] for y in range(size) for x in range(size)) / count
        for y in range(size):
            for x in range(size):
                assert abs(pixels[y][x][c] - mean) <= MAX_DEVIATION
    return pixels


def png_bytes(pixels):
    """A 24-bit RGB PNG (colour type 2, 8 bits per channel)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "schemes")
    os.makedirs(out_dir, exist_ok=True)
    for name, average, seed in SCHEMES:
        with open(os.path.join(out_dir, name + ".png"), "wb") as f:
            f.write(png_bytes(draw_tile(average, seed)))
        with open(os.path.join(out_dir, name + "@2x.png"), "wb") as f:
            f.write(png_bytes(draw_tile(average, seed, 2)))


if __name__ == "__main__":
    main()
