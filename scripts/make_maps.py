#!/usr/bin/env python3
"""Turns the readable level grids in data/levels into the game's .map files.

Usage: python3 scripts/make_maps.py [--out DIR] [level_N.txt ...]

Without file arguments every data/levels/level_*.txt is converted. Output
goes to data/maps/level_N.map unless --out says otherwise.

A .map file is 272 little-endian signed 32-bit cell codes (1088 bytes),
column by column: the 17 cells of column 1 from the top row down, then
column 2, and so on up to column 16.

Every input is checked before anything is written, so a typo in one level
never leaves a half-updated set of maps behind.
"""

import argparse
import glob
import os
import re
import struct
import sys

COLUMNS = 16
ROWS = 17
CODES = {'.': 0, '1': 1, '2': 2, '3': 3, '4': 4, '5': 5}
NAME = re.compile(r'^level_(\d+)\.txt$')


class LevelError(Exception):
    pass


def read_grid(path):
    """Returns the grid as a list of rows, each a list of cell codes."""
    try:
        with open(path, 'rb') as f:
            raw = f.read()
    except OSError as e:
        raise LevelError('%s: cannot read: %s' % (path, e.strerror))
    try:
        text = raw.decode('ascii')
    except UnicodeDecodeError:
        raise LevelError('%s: not plain ASCII text' % path)

    rows = []
    in_header = True
    for number, line in enumerate(text.splitlines(), 1):
        # Comments and blank lines are only allowed above the grid, so a stray
        # line inside it cannot shift the rows without anyone noticing.
        if in_header and (line.startswith('#') or line.strip() == ''):
            continue
        in_header = False
        if len(rows) == ROWS:
            raise LevelError('%s:%d: more than %d grid rows'
                             % (path, number, ROWS))
        if len(line) != COLUMNS:
            raise LevelError('%s:%d: row has %d characters, expected %d'
                             % (path, number, len(line), COLUMNS))
        for column, ch in enumerate(line, 1):
            if ch not in CODES:
                raise LevelError("%s:%d: column %d: bad character %r "
                                 "(allowed: . 1 2 3 4 5)"
                                 % (path, number, column, ch))
        rows.append([CODES[ch] for ch in line])

    if len(rows) != ROWS:
        raise LevelError('%s: %d grid rows, expected %d'
                         % (path, len(rows), ROWS))
    if not any(code in (1, 2, 3, 4) for row in rows for code in row):
        # The game ends a level when the last breakable brick goes; a level
        # without one could never be played.
        raise LevelError('%s: no breakable brick (codes 1-4)' % path)
    return rows


def encode(rows):
    codes = [rows[row][column]
             for column in range(COLUMNS) for row in range(ROWS)]
    return struct.pack('<%di' % len(codes), *codes)


def level_number(path):
    match = NAME.match(os.path.basename(path))
    if not match or int(match.group(1)) < 1:
        raise LevelError('%s: name must be level_N.txt with N from 1' % path)
    return int(match.group(1))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('files', nargs='*', help='level_N.txt files')
    parser.add_argument('--out', default=os.path.join(root, 'data', 'maps'),
                        help='folder for the .map files (default data/maps)')
    args = parser.parse_args()

    files = args.files or glob.glob(os.path.join(root, 'data', 'levels',
                                                 'level_*.txt'))
    if not files:
        print('make_maps: no level files found', file=sys.stderr)
        return 1

    levels = {}
    try:
        for path in files:
            number = level_number(path)
            if number in levels:
                raise LevelError('%s: level %d given twice' % (path, number))
            levels[number] = encode(read_grid(path))
    except LevelError as e:
        print('make_maps: %s' % e, file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    for number in sorted(levels):
        target = os.path.join(args.out, 'level_%d.map' % number)
        with open(target, 'wb') as f:
            f.write(levels[number])
        print('wrote %s' % target)
    return 0


if __name__ == '__main__':
    sys.exit(main())
