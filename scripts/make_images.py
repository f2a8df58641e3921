#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's pictures into data/images as 24-bit BMP files.

Usage: python3 scripts/make_images.py [output_dir]

Standard library only, no randomness outside our own seeded generator, so
every run writes exactly the same bytes.

Colour of the centre pixel (x=25, y=12, counted from the top left) of each
brick picture; tests look for these on screen, so keep them apart:
  Block_1.bmp  (30, 70, 210)   blue face
  Block_2.bmp  (34, 128, 46)   mid green (textured, value fixed below)
  Block_3.bmp  (196, 36, 32)   red (textured, value fixed below)
  Block_4.bmp  (0, 255, 0)     bright green face
  Block_5.bmp  (255, 255, 255) white field between the red tiles
"""

import math
import os
import struct
import sys

BRICK_W, BRICK_H = 50, 25
CENTRE = (25, 12)

BLUE_FACE = (30, 70, 210)
GREEN_BASE = (34, 128, 46)
RED_BASE = (196, 36, 32)
BRIGHT_GREEN = (0, 255, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def clamp(v):
    return max(0, min(255, int(round(v))))


def shade(rgb, f):
    """Scales a colour towards black (f < 1) or white (f > 1)."""
    if f <= 1:
        return tuple(clamp(c * f) for c in rgb)
    return tuple(clamp(c + (255 - c) * (f - 1)) for c in rgb)


def mix(a, b, t):
    return tuple(clamp(x + (y - x) * t) for x, y in zip(a, b))


class Picture:
    def __init__(self, w, h, fill=BLACK):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, rgb):
        self.px[y][x] = rgb

    def rect(self, x0, y0, x1, y1, rgb):
        """Fills the inclusive rectangle x0..x1, y0..y1."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px[y][x] = rgb

    def bevel(self, x0, y0, x1, y1, width, light, dark):
        """Raised frame: light on top/left, dark on bottom/right.

        The diagonal split at the corners makes the edge read as a slope.
        """
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                dl, dt = x - x0, y - y0
                dr, db = x1 - x, y1 - y
                m = min(dl, dt, dr, db)
                if m >= width:
                    continue
                # Nearest side decides; ties at the top-right and bottom-left
                # corners go to the light side.
                self.px[y][x] = light if m in (dt, dl) else dark

    def bmp_bytes(self):
        row_size = (self.w * 3 + 3) // 4 * 4
        pad = bytes(row_size - self.w * 3)
        image_size = row_size * self.h
        header = struct.pack('<2sIHHI', b'BM', 54 + image_size, 0, 0, 54)
        # 2835 px/m = 72 dpi; positive height means bottom-up rows.
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0,
                           image_size, 2835, 2835, 0, 0)
        rows = []
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.px[y]:
                line += bytes((b, g, r))
            rows.append(bytes(line) + pad)
        return header + info + b''.join(rows)


class Lcg:
    """Tiny fixed generator, so the texture never depends on Python's
    random module changing between versions."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state >> 8

    def unit(self):
        return (self.next() & 0xFFFF) / 65535.0


def bevelled_block():
    p = Picture(BRICK_W, BRICK_H, BLUE_FACE)
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 3,
            (120, 160, 255), (10, 28, 110))
    # Outermost line a touch stronger so neighbouring bricks stay apart.
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 1,
            (170, 200, 255), (4, 14, 70))
    return p


def textured_block(base, seed):
    """Smoothed noise around a base colour, with a thin bevel.

    Smoothing keeps neighbouring pixels close, so the brick still reads as one
    colour from a distance and the centre does not flicker between shades.
    """
    rng = Lcg(seed)
    noise = [[rng.unit() * 2 - 1 for _ in range(BRICK_W)]
             for _ in range(BRICK_H)]
    smooth = [[0.0] * BRICK_W for _ in range(BRICK_H)]
    for y in range(BRICK_H):
        for x in range(BRICK_W):
            total, n = 0.0, 0
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    yy, xx = y + dy, x + dx
                    if 0 <= yy < BRICK_H and 0 <= xx < BRICK_W:
                        total += noise[yy][xx]
                        n += 1
            smooth[y][x] = total / n
    p = Picture(BRICK_W, BRICK_H)
    for y in range(BRICK_H):
        for x in range(BRICK_W):
            # A few bright and dark flecks give the surface some grain.
            v = smooth[y][x] * 0.22
            if noise[y][x] > 0.93:
                v += 0.12
            elif noise[y][x] < -0.93:
                v -= 0.12
            p.set(x, y, shade(base, 1 + v))
    # The centre is pinned to the documented colour, whatever the noise did.
    cx, cy = CENTRE
    for y in range(cy - 1, cy + 2):
        for x in range(cx - 1, cx + 2):
            p.set(x, y, base)
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 1,
            shade(base, 1.45), shade(base, 0.45))
    return p


def four_hit_block():
    p = Picture(BRICK_W, BRICK_H, BRIGHT_GREEN)
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 3,
            (205, 205, 205), (112, 112, 112))
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 1,
            (235, 235, 235), (72, 72, 72))
    return p


def solid_block():
    p = Picture(BRICK_W, BRICK_H, WHITE)
    p.bevel(0, 0, BRICK_W - 1, BRICK_H - 1, 1,
            (228, 228, 228), (150, 150, 150))
    tile = (150, 20, 24)
    # Four 8x8 tiles per row; the middle gap covers x 23..26 and the gap
    # between the rows covers y 11..13, so the centre stays white.
    for y0 in (3, 14):
        for x0 in (4, 15, 27, 38):
            p.rect(x0, y0, x0 + 7, y0 + 7, tile)
            p.bevel(x0, y0, x0 + 7, y0 + 7, 1,
                    (200, 200, 200), (96, 96, 96))
    return p


def rounded_mask(w, h, x, y, r):
    """Coverage 0..1 of pixel (x, y) by a w x h bar with fully round ends."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4
            py = y + (sy + 0.5) / 4
            cx = min(max(px, r), w - r)
            if (px - cx) ** 2 + (py - h / 2) ** 2 <= r * r:
                hits += 1
    return hits / 16.0


def paddle():
    w, h = 100, 20
    p = Picture(w, h)
    steel = (150, 160, 175)
    cap = (200, 40, 40)
    for y in range(h):
        # Cylinder shading: bright band just above the middle, dark at the
        # bottom, like light falling from above.
        t = (y + 0.5) / h
        light = 0.55 + 0.75 * math.exp(-((t - 0.32) / 0.22) ** 2) - 0.25 * t
        for x in range(w):
            cover = rounded_mask(w, h, x, y, h / 2)
            if cover == 0:
                continue
            body = cap if x < 14 or x >= w - 14 else steel
            if x in (14, w - 15):
                body = mix(cap, steel, 0.5)
            rgb = shade(body, light)
            p.set(x, y, mix(BLACK, rgb, cover))
    return p


def ball():
    n = 10
    p = Picture(n, n)
    r = n / 2
    for y in range(n):
        for x in range(n):
            hits, lit = 0, 0.0
            for sy in range(4):
                for sx in range(4):
                    px = x + (sx + 0.5) / 4 - r
                    py = y + (sy + 0.5) / 4 - r
                    if px * px + py * py > r * r:
                        continue
                    hits += 1
                    # Highlight up and to the left, falling off to the edge.
                    d = math.hypot(px + 1.6, py + 1.6) / (r * 1.5)
                    lit += max(0.0, 1.0 - d * d)
            if hits == 0:
                continue
            f = lit / hits
            rgb = mix((150, 155, 170), WHITE, f)
            p.set(x, y, mix(BLACK, rgb, hits / 16.0))
    return p


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'data',
                                                             'images')
    os.makedirs(out, exist_ok=True)
    pictures = {
        'Block_1.bmp': bevelled_block(),
        'Block_2.bmp': textured_block(GREEN_BASE, 20240611),
        'Block_3.bmp': textured_block(RED_BASE, 19870305),
        'Block_4.bmp': four_hit_block(),
        'Block_5.bmp': solid_block(),
        'plosina.bmp': paddle(),
        'micek.bmp': ball(),
    }
    for name, pic in pictures.items():
        path = os.path.join(out, name)
        with open(path, 'wb') as f:
            f.write(pic.bmp_bytes())
        print('wrote %s (%dx%d)' % (path, pic.w, pic.h))


if __name__ == '__main__':
    main()
