#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzz target's starting inputs into corpus/ beside this script.

Usage: make_corpus.py [LEVEL_1_MAP]   (build/bin/maps/level_1.map, as built)
"""
import pathlib
import struct
import sys

here = pathlib.Path(__file__).resolve().parent
out = here / "corpus"
built = here / "../../build/bin/maps/level_1.map"
level = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else built).read_bytes()
assert len(level) == 1088


def with_code(record, code):
    data = bytearray(level)
    data[record * 4:record * 4 + 4] = struct.pack("<i", code)
    return bytes(data)


files = {
    "valid_level.map": level,
    "short_1087.map": level[:1087],
    "code_6_last.map": with_code(271, 6),
    "code_minus1_first.map": with_code(0, -1),
    "all_code_5.map": struct.pack("<i", 5) * 272,
    "longer_1500.map": level + bytes(range(256)) + b"\xff" * 156,
    "empty.map": b"",
}
out.mkdir(exist_ok=True)
for name, data in files.items():
    (out / name).write_bytes(data)
