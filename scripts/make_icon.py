#!/usr/bin/env python3
"""Draws the program's 64 x 64 icon from its own pictures: three rows of
bricks, the ball and the paddle, shrunk onto a black tile with round corners.

Usage: python3 scripts/make_icon.py [output.png]   (install/cihlobij.png)

Standard library only; every run writes exactly the same bytes.
"""

import os
import struct
import sys
import zlib

SIZE = 64
CORNER = 10  # px radius of the tile's corners
BRICK = (14, 7)  # a 50 x 25 brick shrunk, px
ROWS = ((3, 3, 3, 3), (1, 2, 1, 2), (4, 5, 5, 4))  # cell codes, top down


def read_bmp(path):
    """Rows of (r, g, b) from an uncompressed 24- or 32-bit BMP."""
    with open(path, 'rb') as f:
        raw = f.read()
    offset = struct.unpack_from('<I', raw, 10)[0]
    w, h, _, bpp = struct.unpack_from('<iiHH', raw, 18)
    step = bpp // 8
    stride = (w * step + 3) // 4 * 4
    rows = []
    for y in range(abs(h)):
        src = y if h < 0 else abs(h) - 1 - y
        base = offset + src * stride
        rows.append([tuple(raw[base + x * step + 2 - i] for i in range(3))
                     for x in range(w)])
    return rows


def shrink(pic, w, h):
    """Box-filters a picture down to w x h."""
    sh, sw = len(pic), len(pic[0])
    out = []
    for y in range(h):
        y0, y1 = y * sh // h, max((y + 1) * sh // h, y * sh // h + 1)
        row = []
        for x in range(w):
            x0, x1 = x * sw // w, max((x + 1) * sw // w, x * sw // w + 1)
            block = [pic[yy][xx] for yy in range(y0, y1)
                     for xx in range(x0, x1)]
            row.append(tuple(round(sum(p[i] for p in block) / len(block))
                             for i in range(3)))
        out.append(row)
    return out


def inside_tile(x, y):
    """Coverage of pixel (x, y) by the rounded tile, 0 to 255."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
            cx = min(max(px, CORNER), SIZE - CORNER)
            cy = min(max(py, CORNER), SIZE - CORNER)
            if (px - cx) ** 2 + (py - cy) ** 2 <= CORNER ** 2:
                hits += 1
    return hits * 255 // 16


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


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    images = os.path.join(root, 'data', 'images')
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, 'install', 'cihlobij.png')

    canvas = [[(0, 0, 0)] * SIZE for _ in range(SIZE)]

    def put(pic, left, top):
        for y, row in enumerate(pic):
            for x, px in enumerate(row):
                canvas[top + y][left + x] = px

    bricks = {code: shrink(read_bmp(os.path.join(images,
                                                 'Block_%d.bmp' % code)),
                           *BRICK) for code in range(1, 6)}
    for r, codes in enumerate(ROWS):
        for c, code in enumerate(codes):
            put(bricks[code], 2 + c * (BRICK[0] + 1), 8 + r * (BRICK[1] + 1))
    ball = read_bmp(os.path.join(images, 'micek.bmp'))
    put(shrink(ball, 7, 7), 38, 38)
    paddle = read_bmp(os.path.join(images, 'plosina.bmp'))
    put(shrink(paddle, 30, 6), 17, 51)

    rows = [[canvas[y][x] + (inside_tile(x, y),) for x in range(SIZE)]
            for y in range(SIZE)]
    with open(out, 'wb') as f:
        f.write(png(rows))
    print('wrote %s (%dx%d)' % (out, SIZE, SIZE))


if __name__ == '__main__':
    main()
