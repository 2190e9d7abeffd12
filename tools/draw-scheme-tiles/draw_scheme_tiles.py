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


def noise(rng):
    """A SIZE x SIZE field of values in [-1, 1)."""
    return [[rng.random() * 2.0 - 1.0 for _ in range(SIZE)] for _ in range(SIZE)]


def blurred(field):
    """3 x 3 box blur that wraps around, so the tile stays seamless."""
    out = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            total = 0.0
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    total += field[(y + dy) % SIZE][(x + dx) % SIZE]
            out[y][x] = total / 9.0
    return out


def draw_tile(average, seed):
    rng = random.Random(seed)
    sharp = noise(rng)
    # A blur narrows the spread; scaling by 3 brings it back near [-1, 1].
    soft = [[v * 3.0 for v in row] for row in blurred(noise(rng))]
    colour = [noise(rng) for _ in range(3)]

    pixels = [[[0, 0, 0] for _ in range(SIZE)] for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            grain = SHARP_GRAIN * sharp[y][x] + SOFT_GRAIN * max(-1.0, min(1.0, soft[y][x]))
            for c in range(3):
                value = average[c] + grain + COLOUR_GRAIN * colour[c][y][x]
                pixels[y][x][c] = int(round(value))

    # Shift each channel so the tile's mean is the table's average.
    count = SIZE * SIZE
    for c in range(3):
        mean = sum(pixels[y][x][c] for y in range(SIZE) for x in range(SIZE)) / count
        shift = int(round(average[c] - mean))
        for y in range(SIZE):
            for x in range(SIZE):
                pixels[y][x][c] = max(0, min(255, pixels[y][x][c] + shift))

    for c in range(3):
        mean = sum(pixels[y][x][c] for y in range(SIZE) for x in range(SIZE)) / count
        for y in range(SIZE):
            for x in range(SIZE):
                assert abs(pixels[y][x][c] - mean) <= MAX_DEVIATION
    return pixels


def png_bytes(pixels):
    """A 24-bit RGB PNG (colour type 2, 8 bits per channel)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "schemes")
    os.makedirs(out_dir, exist_ok=True)
    for name, average, seed in SCHEMES:
        with open(os.path.join(out_dir, name + ".png"), "wb") as f:
            f.write(png_bytes(draw_tile(average, seed)))


if __name__ == "__main__":
    main()
