#!/usr/bin/env python3
"""Draws the six 16 x 16 holy-day pictures of the month calendar.

Each picture is pixel art written out below, one letter per pixel, with a
palette per picture. The pictures are opaque tiles with a background of their
own, so that they read the same on a white day cell and on the light yellow
selected one.

For screens of twice the density each picture is drawn once more, 32 x 32,
as "<name>@2x.png": the same scene in the same colours, built from shapes
with smooth edges (DOUBLE below) rather than the 16-pixel art blown up.

Usage: draw_event_bitmaps.py [OUTPUT_DIR] [--preview FILE]
OUTPUT_DIR defaults to resources/bitmaps next to the repository root;
--preview also writes the six pictures side by side, enlarged 8 times, with
the double-resolution drawings, enlarged 4 times, below them.
Only the Python standard library is used.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drawkit"))
from drawkit import (Canvas, both, circle, double_name, either, ellipse, line,  # noqa: E402
                     minus, mix, polygon, rect, star)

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


DOUBLE_SCALE = 2


def draw_new_year(c, p):
    bands = [(0, 5, "a"), (5, 8, "b"), (8, 10, "c"), (10, 14, "d")]
    for top, bottom, key in bands:
        c.fill(rect(0, top, 16, bottom), p[key])
    # The first crescent lies on its back, low over the horizon.
    bowl = minus(circle(8, 1.72, 5.78), circle(8, 0.4, 5.45))
    c.fill(both(bowl, rect(0, 3, 16, 16)), p["Y"])
    for x, y, r in ((12.5, 1.5, 0.9), (1.5, 2.5, 0.75)):
        c.fill(star(x, y, r, 0.22), p["W"])
    # The mosque: two minarets and a dome against the dusk.
    for x in (3, 12):
        c.fill(either(rect(x, 9.2, x + 1, 14),
                      polygon([(x - 0.1, 9.3), (x + 0.5, 8.0), (x + 1.1, 9.3)])), p["g"])
        c.fill(rect(x - 0.35, 10.0, x + 1.35, 10.5), p["g"])
    c.fill(both(circle(8, 14, 3.1), rect(0, 0, 16, 14)), p["g"])
    c.fill(polygon([(7.55, 11.2), (8, 9.6), (8.45, 11.2)]), p["g"])
    c.fill(rect(0, 14, 16, 16), p["g"])


def moon3_crescent(c, moon, edge):
    outer = circle(7, 8, 6)
    cut = circle(9.5, 5.5, 5.6)
    c.fill(minus(outer, cut), moon)
    # The shaded rim along the hollow.
    c.fill(both(minus(outer, cut), circle(9.5, 5.5, 6.3)), edge)


def draw_moon3(c, p):
    moon3_crescent(c, p["Y"], p["y"])
    c.fill(star(12.5, 4.5, 1.7, 0.4), p["W"])
    for x, y in ((9.5, 1.5), (11.5, 7.5), (14.5, 12.5), (2.5, 14.5)):
        c.fill(circle(x, y, 0.45), p["s"])


def draw_moon2(c, p):
    outer = circle(4.5, 4.6, 3.6)
    cut = circle(6.2, 3.2, 3.2)
    c.fill(minus(outer, cut), p["Y"])
    c.fill(both(minus(outer, cut), circle(6.2, 3.2, 3.7)), p["y"])
    centre = (10.5, 9.5)
    # The long rays fade from gold to violet; the short ones are violet.
    def ray_colour(x, y):
        distance = max(abs(x - centre[0]), abs(y - centre[1]))
        return mix(p["o"], p["r"], (distance - 2.5) / 2.5)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        c.fill(line(centre[0], centre[1], centre[0] + 5.3 * dx, centre[1] + 5.3 * dy, 0.8),
               ray_colour)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        c.fill(line(centre[0], centre[1], centre[0] + 2.4 * dx, centre[1] + 2.4 * dy, 0.7),
               p["r"])
    c.fill(star(centre[0], centre[1], 1.9, 0.5), p["W"])
    c.fill(circle(centre[0], centre[1], 0.7), p["W"])
    for x, y in ((13.5, 1.5), (3.5, 11.5), (14.5, 14.5)):
        c.fill(circle(x, y, 0.45), p["s"])


def draw_birthday(c, p):
    # The finial: a small golden crescent on a stem.
    c.fill(minus(circle(7.5, 1.6, 1.15), circle(7.5, 0.9, 0.95)), p["Y"])
    c.fill(rect(7.25, 2.6, 7.75, 4.3), p["y"])
    dome = both(ellipse(7.5, 11.2, 5.6, 7.1), rect(0, 0, 16, 11))
    c.fill(dome, p["G"])
    c.fill(both(dome, minus(ellipse(8.3, 11.2, 5.6, 7.1), ellipse(9.3, 11.2, 5.6, 7.1))), p["g"])
    c.fill(minus(dome, ellipse(6.6, 11.2, 5.6, 7.1)), p["D"])
    c.fill(rect(1, 11, 14, 15), p["W"])
    # A row of arched windows.
    for i in range(6):
        x = 2.2 + 2 * i
        c.fill(either(rect(x, 12.4, x + 0.8, 14.1), circle(x + 0.4, 12.4, 0.4)), p["w"])
    c.fill(rect(0, 15, 16, 16), p["k"])


def draw_quran(c, p):
    # The stand: two crossed boards, light above the crossing, dark below.
    for x0, x1 in ((3.4, 12.6), (12.6, 3.4)):
        board = line(x0, 11.3, x1, 15.7, 1.1)
        c.fill(both(board, rect(0, 0, 16, 13.5)), p["B"])
        c.fill(both(board, rect(0, 13.5, 16, 16)), p["b"])
    c.fill(rect(5, 13, 11, 14), p["B"])
    # The green binding under the pages, with two golden studs.
    c.fill(rect(0.8, 9.0, 15.2, 11.0), p["G"])
    for x in (4.5, 11.5):
        c.fill(circle(x, 10.5, 0.45), p["Y"])
    left = [(1, 3.3), (2.2, 2.2), (4.6, 2.0), (6.6, 2.8), (7.6, 3.8), (7.6, 10.0), (1, 10.0)]
    right = [(16 - x, y) for x, y in left]
    c.fill(polygon(left), p["W"])
    c.fill(polygon(right), p["W"])
    c.fill(rect(7.0, 3.9, 9.0, 10.0), p["p"])
    # Lines of text, finer than the 16-pixel drawing can show.
    for i in range(6):
        y = 3.9 + i
        if y > 9.0:
            break
        width = 4.0 if i % 2 == 0 else 3.4
        c.fill(rect(2.0, y, 2.0 + width, y + 0.45), p["l"])
        c.fill(rect(10.0, y, 10.0 + width, y + 0.45), p["l"])


def draw_hajj(c, p):
    c.fill(rect(0, 13, 16, 16), p["f"])
    c.fill(rect(1, 14, 15, 15), p["e"])
    c.fill(polygon([(3, 5), (12, 5), (14, 3.2), (5, 3.2)]), p["T"])
    c.fill(polygon([(12, 5), (14, 3.2), (14, 12.4), (12, 14)]), p["k"])
    c.fill(rect(3, 5, 12, 14), p["K"])
    # The golden band runs round the Ka'ba, with the door below it.
    c.fill(rect(3, 6, 12, 7), p["G"])
    c.fill(polygon([(12, 6), (14, 4.2), (14, 5.2), (12, 7)]), p["g"])
    c.fill(rect(8, 9, 10, 12), p["D"])
    c.fill(rect(8.2, 9.2, 9.8, 11.8), p["g"])
    c.fill(rect(8.4, 9.4, 9.6, 11.6), p["D"])


# The double-resolution drawings, name -> function(canvas, palette), each
# on the background colour of its 16-pixel drawing.
DOUBLE = {
    "BMP_NEW_YEAR": (draw_new_year, "a"),
    "BMP_MOON3": (draw_moon3, "."),
    "BMP_MOON2": (draw_moon2, "."),
    "BMP_BIRTHDAY": (draw_birthday, "b"),
    "BMP_QUR'AN": (draw_quran, "t"),
    "BMP_HAJJ": (draw_hajj, "s"),
}


def draw_double(name):
    palette, _ = PICTURES[name]
    draw, background = DOUBLE[name]
    canvas = Canvas(SIZE * DOUBLE_SCALE, DOUBLE_SCALE, palette[background])
    draw(canvas, palette)
    return [[px[:3] for px in row] for row in canvas.rows()]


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
        doubled = draw_double(name)
        with open(os.path.join(out_dir, double_name(name + ".png")), "wb") as f:
            f.write(png(len(doubled), len(doubled), lambda x, y: doubled[y][x]))

    if preview:
        names = list(PICTURES)
        gap = 2
        cell = SIZE * PREVIEW_SCALE
        width = len(names) * (cell + gap) - gap
        doubles = [draw_double(name) for name in names]
        double_zoom = PREVIEW_SCALE // DOUBLE_SCALE

        def pixel(x, y):
            index, offset = divmod(x, cell + gap)
            if offset >= cell or cell <= y < cell + gap:
                return (255, 255, 255)
            if y > cell:
                y -= cell + gap
                return doubles[index][y // double_zoom][offset // double_zoom]
            palette, rows = PICTURES[names[index]]
            return palette[rows[y // PREVIEW_SCALE][offset // PREVIEW_SCALE]]

        with open(preview, "wb") as f:
            f.write(png(width, 2 * cell + gap, pixel))


if __name__ == "__main__":
    main(sys.argv[1:])
