"""Shapes filled with smooth edges, for the double-resolution pictures.

The small pictures exist twice: the 16 x 16 drawings are pixel art, each
pixel chosen by hand; the 32 x 32 drawings for screens of twice the density
are drawn here from shapes, in the same 16-unit design grid, so that they are
drawn at their own resolution instead of being blown-up pixels. A shape is a
function (x, y) -> bool in design units; a pixel takes as much of the colour
as the share of its sample points that fall inside.

Only the Python standard library is used.
"""

import math
import struct
import zlib

SAMPLES = 4  # sample points per pixel side


class Canvas:
    """size x size RGBA pixels covering a design grid of size / scale units."""

    def __init__(self, size, scale, background=None):
        self.size = size
        self.scale = scale
        fill = (background + (255,)) if background else (0, 0, 0, 0)
        # Premultiplied floats, so that blending at the edges stays clean.
        self.px = [[[c / 255.0 * fill[3] / 255.0 for c in fill[:3]] + [fill[3] / 255.0]
                    for _ in range(size)] for _ in range(size)]

    def coverage(self, shape, x, y):
        inside = 0
        for j in range(SAMPLES):
            v = (y + (j + 0.5) / SAMPLES) / self.scale
            for i in range(SAMPLES):
                if shape((x + (i + 0.5) / SAMPLES) / self.scale, v):
                    inside += 1
        return inside / (SAMPLES * SAMPLES)

    def fill(self, shape, colour, alpha=1.0):
        """colour: an RGB triple, or a function (x, y) -> RGB in design units."""
        for y in range(self.size):
            for x in range(self.size):
                a = self.coverage(shape, x, y) * alpha
                if a <= 0.0:
                    continue
                c = colour((x + 0.5) / self.scale, (y + 0.5) / self.scale) \
                    if callable(colour) else colour
                p = self.px[y][x]
                for k in range(3):
                    p[k] = c[k] / 255.0 * a + p[k] * (1.0 - a)
                p[3] = a + p[3] * (1.0 - a)

    def rows(self):
        """Straight (not premultiplied) 8-bit RGBA rows."""
        out = []
        for row in self.px:
            line = []
            for r, g, b, a in row:
                if a <= 0.0:
                    line.append((0, 0, 0, 0))
                else:
                    line.append(tuple(min(255, round(c / a * 255)) for c in (r, g, b))
                                + (round(a * 255),))
            out.append(line)
        return out


# Shapes, in design units.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def line(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def star(cx, cy, outer, inner, points=4, turn=0.0):
    corners = []
    for i in range(2 * points):
        angle = turn - math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon(corners)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def png(rows, alpha=True):
    """An 8-bit RGBA (or RGB) PNG of rows of (r, g, b[, a]) tuples."""
    height, width = len(rows), len(rows[0])
    channels = 4 if alpha else 3
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px[:channels]) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def double_name(file_name):
    """"Name.png" -> "Name@2x.png", the name Qt looks for on dense screens."""
    stem, dot, suffix = file_name.rpartition(".")
    return f"{stem}@2x{dot}{suffix}"
