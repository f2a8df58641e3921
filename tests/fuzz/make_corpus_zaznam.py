#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the record reader's starting inputs into corpus-zaznam/.

It writes records by docs/zaznam.md alone, with Python's zlib, so it is also a
second writer of the format that the program's reader must take.
"""
import pathlib
import struct
import zlib

here = pathlib.Path(__file__).resolve().parent
out = here / "corpus-zaznam"

MAGIC = b"CHBZ\r\n\x1a\n"


def varint(n):
    b = bytearray()
    while n >= 0x80:
        b.append((n & 0x7F) | 0x80)
        n >>= 7
    b.append(n)
    return bytes(b)


def zigzag(n):
    return (n << 1) ^ (n >> 31) if n >= 0 else ((-n) << 1) - 1


def record(levels, steps, name=b"", ending=0, score=0, level=1, lives=3,
           first=1, ball=(10, 10), paddle=(80, 10)):
    body = struct.pack("<I", len(levels))
    for i, grid in enumerate(levels):
        body += struct.pack("<IB", first + i, 1 if grid is None else 0)
        if grid is not None:
            body += bytes(grid)
    last, runs = 0, []
    for x in steps:
        d = x - last
        last = x
        if runs and runs[-1][0] == d:
            runs[-1][1] += 1
        else:
            runs.append([d, 1])
    for d, n in runs:
        body += varint(zigzag(d)) + varint(n)
    packed = zlib.compress(body, 9)
    head = MAGIC + struct.pack(
        "<HHqHHHHHIBHIIhIII", 1, 1, 1765000000, 5, ball[0], ball[1],
        paddle[0], paddle[1], first, ending, len(name), score, level, lives,
        len(steps), len(body), len(packed)) + b"\0"
    data = head + name + packed
    return data + struct.pack("<I", zlib.crc32(data))


grid = [0] * 272
for c in range(16):
    grid[c * 17] = 1 + c % 5
sweep = [1 + (i * 3) % 700 for i in range(2000)]
files = {
    "valid.zaznam": record([grid], [360] * 50 + sweep),
    "named.zaznam": record([grid], sweep, name="Žofie 🐎".encode()),
    "unreadable_second.zaznam": record([grid, None], [100] * 10, ending=1),
    "no_steps.zaznam": record([grid], []),
    "two_levels.zaznam": record([grid, [5] * 272], sweep, first=7),
}
out.mkdir(exist_ok=True)
for name, data in files.items():
    (out / name).write_bytes(data)
