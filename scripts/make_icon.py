#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon: three rows of bricks, the ball and the paddle on
a black tile with round corners. One drawing, given as rectangles and a
circle on a 64 x 64 grid, is written as a scalable SVG and rendered into PNG
files of the given sizes, laid out as the hicolor icon theme wants them:

    OUT/scalable/apps/NAME.svg
    OUT/SxS/apps/NAME.png        for each size S

Usage: python3 scripts/make_icon.py OUT NAME SIZE...

Standard library only; every run writes exactly the same bytes.
"""

import os
import struct
import sys
import zlib

GRID = 64
CORNER = 10  # radius of the tile's corners, grid units

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# The brick pictures' face colours (scripts/make_images.py).
FACES = {1: (30, 70, 210), 2: (34, 128, 46), 3: (196, 36, 32),
         4: (0, 255, 0), 5: WHITE}
TILE_RED = (150, 20, 24)  # the small squares on the unbreakable brick
ROWS = ((3, 3, 3, 3), (1, 2, 1, 2), (4, 5, 5, 4))  # cell codes, top down


def shade(rgb, f):
    """Towards black (f < 1) or white (f > 1)."""
    if f <= 1:
        return tuple(round(c * f) for c in rgb)
    return tuple(round(c + (255 - c) * (f - 1)) for c in rgb)


def drawing():
    """The shapes, back to front: ('rect', x, y, w, h, radius, colour) or
    ('circle', cx, cy, r, colour), in grid units."""
    shapes = [('rect', 0, 0, GRID, GRID, CORNER, BLACK)]
    for r, codes in enumerate(ROWS):
        for c, code in enumerate(codes):
            x, y, w, h = 5 + c * 14, 10 + r * 9, 12, 7
            face = FACES[code]
            # A raised edge: light along the top and left, dark below and
            # on the right, as the brick pictures have it.
            shapes += [('rect', x, y, w, h, 0, shade(face, 0.55)),
                       ('rect', x, y, w - 1, h - 1, 0, shade(face, 1.45)),
                       ('rect', x + 1, y + 1, w - 2, h - 2, 0, face)]
            if code == 5:
                shapes += [('rect', x + 2 + i * 3, y + 2, 2, 3, 0,
                            TILE_RED) for i in range(3)]
    shapes += [('circle', 40, 44, 3.5, WHITE),
               ('rect', 17, 52, 30, 5, 2.5, (150, 150, 160)),
               ('rect', 17, 52, 5, 5, 2.5, (200, 40, 40)),
               ('rect', 42, 52, 5, 5, 2.5, (200, 40, 40))]
    return shapes


def hex_colour(rgb):
    return '#%02x%02x%02x' % rgb


def number(v):
    return ('%g' % v)


def svg(shapes):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'viewBox="0 0 %d %d">' % (GRID, GRID, GRID, GRID)]
    for s in shapes:
        if s[0] == 'rect':
            _, x, y, w, h, rad, rgb = s
            corner = ' rx="%s"' % number(rad) if rad else ''
            lines.append('  <rect x="%s" y="%s" width="%s" height="%s"%s '
                         'fill="%s"/>' % (number(x), number(y), number(w),
                                          number(h), corner, hex_colour(rgb)))
        else:
            _, cx, cy, r, rgb = s
            lines.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
                number(cx), number(cy), number(r), hex_colour(rgb)))
    lines.append('</svg>')
    return ('\n'.join(lines) + '\n').encode()


def inside(s, px, py):
    """Whether grid point (px, py) lies in shape s."""
    if s[0] == 'circle':
        _, cx, cy, r, _ = s
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    _, x, y, w, h, rad, _ = s
    if not (x <= px <= x + w and y <= py <= y + h):
        return False
    cx = min(max(px, x + rad), x + w - rad)
    cy = min(max(py, y + rad), y + h - rad)
    return (px - cx) ** 2 + (py - cy) ** 2 <= rad * rad


def bounds(s):
    if s[0] == 'circle':
        _, cx, cy, r, _ = s
        return cx - r, cy - r, cx + r, cy + r
    _, x, y, w, h, _, _ = s
    return x, y, x + w, y + h


SAMPLES = 8  # per pixel side, where a pixel is only partly covered


def coverage(s, scale, px, py):
    """How much of pixel (px, py) shape s covers, 0 to 1. The shapes are
    convex, so a pixel whose corners all lie inside is wholly covered."""
    corners = [inside(s, (px + dx) / scale, (py + dy) / scale)
               for dx in (0, 1) for dy in (0, 1)]
    if all(corners):
        return 1.0
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            hits += inside(s, (px + (sx + 0.5) / SAMPLES) / scale,
                           (py + (sy + 0.5) / SAMPLES) / scale)
    return hits / (SAMPLES * SAMPLES)


def render(shapes, size):
    """RGBA rows of the drawing at size x size pixels."""
    scale = size / GRID
    # Premultiplied red, green, blue and alpha, 0 to 1.
    canvas = [[[0.0] * 4 for _ in range(size)] for _ in range(size)]
    for s in shapes:
        x0, y0, x1, y1 = bounds(s)
        rgb = [c / 255 for c in s[-1]]
        for py in range(max(int(y0 * scale), 0), min(int(y1 * scale) + 1,
                                                     size)):
            for px in range(max(int(x0 * scale), 0), min(int(x1 * scale) + 1,
                                                         size)):
                a = coverage(s, scale, px, py)
                if a:
                    dst = canvas[py][px]
                    for i in range(3):
                        dst[i] = rgb[i] * a + dst[i] * (1 - a)
                    dst[3] = a + dst[3] * (1 - a)
    rows = []
    for row in canvas:
        out = []
        for r, g, b, a in row:
            if a:
                out.append(tuple(round(v / a * 255) for v in (r, g, b)) +
                           (round(a * 255),))
            else:
                out.append((0, 0, 0, 0))
        rows.append(out)
    return rows


def png(rows):
    """RGBA rows as a PNG file."""
    def chunk(kind, data):
        body = kind + data
        return (struct.pack('>I', len(data)) + body +
                struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF))
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)
    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip())
    out, name, sizes = sys.argv[1], sys.argv[2], [int(a) for a in
                                                 sys.argv[3:]]
    shapes = drawing()
    write(os.path.join(out, 'scalable', 'apps', name + '.svg'), svg(shapes))
    for size in sizes:
        write(os.path.join(out, '%dx%d' % (size, size), 'apps',
                           name + '.png'), png(render(shapes, size)))


if __name__ == '__main__':
    main()
