#!/usr/bin/env python3
"""Draws the six 16 x 16 holy-day pictures of the month calendar.

Each picture is pixel art written out below, one letter per pixel, with a
palette per picture. The pictures are opaque tiles with a background of their
own, so that they read the same on a white day cell and on the light yellow
selected one.

Usage: draw_event_bitmaps.py [OUTPUT_DIR] [--preview FILE]
OUTPUT_DIR defaults to resources/bitmaps next to the repository root;
--preview also writes the six pictures side by side, enlarged 8 times.
Only the Python standard library is used.
"""

import os
import struct
import sys
import zlib

SIZE = 16
PREVIEW_SCALE = 8

NIGHT = (22, 32, 86)
MOON = (255, 222, 89)
MOON_EDGE = (222, 170, 40)
STAR = (255, 255, 255)
FAINT_STAR = (140, 160, 220)

PICTURES = {
    # The first crescent of Muharram over a mosque at dusk.
    "BMP_NEW_YEAR": (
        {
            "a": (58, 40, 110),
            "b": (128, 64, 128),
            "c": (226, 120, 76),
            "d": (250, 184, 96),
            "Y": (255, 240, 160),
            "W": STAR,
            "g": (40, 26, 52),
        },
        [
            "aaaaaaaaaaaaaaaa",
            "aaaaaaaaaaaaWaaa",
            "aWaaaaaaaaaaaaaa",
            "aaYaaaaaaaaaaYaa",
            "aaYYaaaaaaaaYYaa",
            "bbbYYYbbbbYYYbbb",
            "bbbbYYYYYYYYbbbb",
            "bbbbbbYYYYbbbbbb",
            "cccccccccccccccc",
            "cccgccccccccgccc",
            "dddgddddddddgddd",
            "dddgdddggdddgddd",
            "dddgddggggddgddd",
            "dddgdggggggdgddd",
            "gggggggggggggggg",
            "gggggggggggggggg",
        ],
    ),
    # A crescent and a star in the night sky.
    "BMP_MOON3": (
        {".": NIGHT, "Y": MOON, "y": MOON_EDGE, "W": STAR, "s": FAINT_STAR},
        [
            "................",
            ".........s......",
            "....YY..........",
            "...YYy......W...",
            "..YYy......WWW..",
            ".YYYy.......W...",
            ".YYy............",
            ".YYy.......s....",
            ".YYYy...........",
            ".YYYy...........",
            ".YYYYy..........",
            "..YYYYYyy.......",
            "...YYYYYYYYy..s.",
            "....YYYYYY......",
            "..s.............",
            "................",
        ],
    ),
    # The Night of Power: a small crescent and a bright, radiant star.
    "BMP_MOON2": (
        {
            ".": (40, 20, 84),
            "Y": MOON,
            "y": MOON_EDGE,
            "W": STAR,
            "o": (255, 236, 150),
            "r": (150, 110, 190),
            "s": FAINT_STAR,
        },
        [
            "................",
            "...Y.........s..",
            "..YY............",
            ".YY.............",
            ".YY.......r.....",
            ".YYY......o.....",
            "..YYYYY...o.....",
            "...YYY..r.o.r...",
            "..........W.....",
            ".....roooWWWooor",
            "..........W.....",
            "...s....r.o.r...",
            "..........o.....",
            "..........o.....",
            "..........r...s.",
            "................",
        ],
    ),
    # The green dome over the Prophet's resting place.
    "BMP_BIRTHDAY": (
        {
            "b": (156, 204, 240),
            "Y": (240, 196, 60),
            "y": (200, 150, 40),
            "G": (34, 150, 70),
            "g": (110, 210, 120),
            "D": (18, 96, 46),
            "W": (246, 240, 222),
            "w": (150, 128, 96),
            "k": (204, 180, 134),
        },
        [
            "bbbbbbbbbbbbbbbb",
            "bbbbbbYbYbbbbbbb",
            "bbbbbbbYbbbbbbbb",
            "bbbbbbbybbbbbbbb",
            "bbbbbbGGGbbbbbbb",
            "bbbbbGgGGDbbbbbb",
            "bbbbGgGGGGDbbbbb",
            "bbbGgGGGGGGDbbbb",
            "bbbGgGGGGGGDbbbb",
            "bbGgGGGGGGGGDbbb",
            "bbGGGGGGGGGGDbbb",
            "bWWWWWWWWWWWWWbb",
            "bWwWwWwWwWwWwWbb",
            "bWwWwWwWwWwWwWbb",
            "bWWWWWWWWWWWWWbb",
            "kkkkkkkkkkkkkkkk",
        ],
    ),
    # The Qur'an lying open on its wooden stand.
    "BMP_QUR'AN": (
        {
            "t": (36, 110, 110),
            "W": (252, 248, 232),
            "p": (214, 204, 170),
            "l": (70, 70, 70),
            "G": (30, 120, 60),
            "Y": (236, 190, 60),
            "B": (150, 90, 44),
            "b": (102, 60, 28),
        },
        [
            "tttttttttttttttt",
            "tttttttttttttttt",
            "ttWWWttttttWWWtt",
            "tWWWWWWttWWWWWWt",
            "tWllllWppWllllWt",
            "tWWWWWWppWWWWWWt",
            "tWllllWppWllllWt",
            "tWWWWWWppWWWWWWt",
            "tWllllWppWllllWt",
            "tGWWWWWppWWWWWGt",
            "tGGGYGGGGGGYGGGt",
            "tttBBttttttBBttt",
            "ttttBBttttBBtttt",
            "tttttBBBBBBttttt",
            "ttttbbttttbbtttt",
            "tttbbttttttbbttt",
        ],
    ),
    # The Ka'ba with its golden band and door, on the white floor of the court.
    "BMP_HAJJ": (
        {
            "s": (170, 212, 244),
            "T": (86, 86, 92),
            "K": (16, 16, 18),
            "k": (44, 44, 50),
            "G": (232, 184, 52),
            "g": (178, 136, 36),
            "D": (214, 166, 44),
            "f": (236, 236, 228),
            "e": (200, 200, 196),
        },
        [
            "ssssssssssssssss",
            "ssssssssssssssss",
            "sssssssssTTTTsss",
            "ssssTTTTTTTTTsss",
            "sssTTTTTTTTTkkss",
            "sssKKKKKKKKKkkss",
            "sssGGGGGGGGGggss",
            "sssKKKKKKKKKkkss",
            "sssKKKKKKKKKkkss",
            "sssKKKKKDDKKkkss",
            "sssKKKKKDDKKkkss",
            "sssKKKKKDDKKkkss",
            "sssKKKKKKKKKkkss",
            "fffKKKKKKKKKkfff",
            "feeeeeeeeeeeeeef",
            "ffffffffffffffff",
        ],
    ),
}


def check(name, palette, rows):
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        raise SystemExit(f"{name}: the art must be {SIZE} x {SIZE}")
    unknown = {c for row in rows for c in row} - set(palette)
    if unknown:
        raise SystemExit(f"{name}: no colour for {sorted(unknown)}")


def png(width, height, pixel):
    """An 8-bit RGB PNG; pixel(x, y) gives the colour."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, "resources", "bitmaps")
    preview = None
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--preview":
            preview = args.pop(0)
        else:
            out_dir = arg
    os.makedirs(out_dir, exist_ok=True)

    for name, (palette, rows) in PICTURES.items():
        check(name, palette, rows)
        data = png(SIZE, SIZE, lambda x, y: palette[rows[y][x]])
        with open(os.path.join(out_dir, name + ".png"), "wb") as f:
            f.write(data)

    if preview:
        names = list(PICTURES)
        gap = 2
        cell = SIZE * PREVIEW_SCALE
        width = len(names) * (cell + gap) - gap

        def pixel(x, y):
            index, offset = divmod(x, cell + gap)
            if offset >= cell:
                return (255, 255, 255)
            palette, rows = PICTURES[names[index]]
            return palette[rows[y // PREVIEW_SCALE][offset // PREVIEW_SCALE]]

        with open(preview, "wb") as f:
            f.write(png(width, cell, pixel))


if __name__ == "__main__":
    main(sys.argv[1:])
