# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving the program in an X server: windows, pointer and keys through
xdotool, screen pictures through ImageMagick's import, level and picture
files. Standard library only."""

import os
import re
import struct
import subprocess
import time

POLL = 0.05  # s between looks at the screen or a window

COLUMNS, ROWS = 16, 17
CELL_W, CELL_H = 50, 25
FIELD_W, FIELD_H = 800, 600
BLACK = (0, 0, 0)


def run(*args, check=True):
    return subprocess.run(args, check=check, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=30).stdout


def wait_for(what, timeout, interval=POLL):
    """Polls `what` until it returns something true; returns that, or the
    last false value once `timeout` seconds have passed."""
    end = time.monotonic() + timeout
    while True:
        value = what()
        if value or time.monotonic() >= end:
            return value
        time.sleep(interval)


def wait_look(look, good, timeout):
    """Takes looks until `good(look())` holds or `timeout` seconds pass;
    returns whether it held, and the last look."""
    last = [None]

    def held():
        last[0] = look()
        return good(last[0])
    return bool(wait_for(held, timeout)), last[0]


# Windows ------------------------------------------------------------------

_CHILD = re.compile(r'^\s*(0x[0-9a-f]+) ')


class Window:
    def __init__(self, wid, name, w, h, x, y):
        self.id, self.name = wid, name
        self.w, self.h, self.x, self.y = w, h, x, y

    def __repr__(self):
        return '%s "%s" %dx%d+%d+%d' % (self.id, self.name, self.w, self.h,
                                        self.x, self.y)


def _info(wid):
    return run('xwininfo', '-id', wid, check=False).decode(errors='replace')


def viewable(wid):
    return 'Map State: IsViewable' in _info(wid)


_INFO = re.compile(r'Window id: \S+ (?:"(.*)"|\(has no name\))\n'
                   r'.*Absolute upper-left X:\s+(-?\d+)\n'
                   r'\s*Absolute upper-left Y:\s+(-?\d+)\n'
                   r'.*Width:\s+(\d+)\n\s*Height:\s+(\d+)\n', re.S)


def windows():
    """The shown top-level windows (no window manager: the root's children).
    Name and size are read once the window is seen mapped: a new window is
    created at a default size, named, sized and only then mapped, so a look
    taken before the map can show it named but not yet sized."""
    out = run('xwininfo', '-root', '-children').decode(errors='replace')
    found = []
    for line in out.splitlines():
        m = _CHILD.match(line)
        if not m:
            continue
        if not viewable(m.group(1)):
            continue
        info = _INFO.search(_info(m.group(1)))
        if not info:
            continue
        name = info.group(1) or ''
        x, y, w, h = (int(info.group(i)) for i in (2, 3, 4, 5))
        if w > 1 and h > 1:
            found.append(Window(m.group(1), name, w, h, x, y))
    return found


def named(name, exclude=()):
    """Shown windows whose caption is exactly `name`."""
    return [w for w in windows() if w.name == name and w.id not in exclude]


def focus(win):
    # Without a window manager nothing gives a new window the keyboard.
    run('xdotool', 'windowfocus', '--sync', win.id, check=False)


def key(win, *keys):
    focus(win)
    run('xdotool', 'key', '--clearmodifiers', *keys)


def key_down(win, name):
    focus(win)
    run('xdotool', 'keydown', name)


def key_up(win, name):
    focus(win)
    run('xdotool', 'keyup', name)


def click(win, x, y, button=1):
    run('xdotool', 'mousemove', '--window', win.id, str(x), str(y),
        'click', str(button))


def move(win, x, y):
    run('xdotool', 'mousemove', '--window', win.id, str(x), str(y))


def drag(win, start, end, button=1):
    """Press at `start`, one jump of the pointer to `end`, release there."""
    run('xdotool', 'mousemove', '--window', win.id, str(start[0]),
        str(start[1]), 'mousedown', str(button), 'mousemove', '--window',
        win.id, str(end[0]), str(end[1]), 'mouseup', str(button))


def caption(win):
    """The window's caption as the program set it (UTF-8)."""
    out = run('xprop', '-id', win.id, '_NET_WM_NAME', check=False)
    m = re.search(rb'= "(.*)"', out)
    return m.group(1).decode('utf-8', errors='replace') if m else None


# Pictures -----------------------------------------------------------------

class Picture:
    """RGB pixels, rows top-down."""

    def __init__(self, w, h, data):
        self.w, self.h, self.data = w, h, data

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, w, h):
        rows = []
        for yy in range(y, y + h):
            i = (yy * self.w + x) * 3
            rows.append(self.data[i:i + w * 3])
        return Picture(w, h, b''.join(rows))

    def paste(self, other, x, y):
        """Draws `other` at (x, y), cut off at the edges."""
        data = bytearray(self.data)
        for oy in range(other.h):
            ty = y + oy
            if not 0 <= ty < self.h:
                continue
            x0, x1 = max(x, 0), min(x + other.w, self.w)
            if x0 >= x1:
                continue
            src = (oy * other.w + (x0 - x)) * 3
            dst = (ty * self.w + x0) * 3
            data[dst:dst + (x1 - x0) * 3] = other.data[src:src + (x1 - x0) * 3]
        self.data = bytes(data)

    def differences(self, other):
        """Positions where two pictures of one size differ."""
        out = []
        if self.data == other.data:
            return out
        row = self.w * 3
        for y in range(self.h):
            a = self.data[y * row:(y + 1) * row]
            b = other.data[y * row:(y + 1) * row]
            if a == b:
                continue
            for x in range(self.w):
                if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3]:
                    out.append((x, y))
        return out

    @staticmethod
    def filled(w, h, rgb):
        return Picture(w, h, bytes(rgb) * (w * h))


def read_ppm(raw):
    """A binary PPM (P6, 8 bits per channel)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while raw[pos:pos + 1].isspace():
            pos += 1
        if raw[pos:pos + 1] == b'#':
            pos = raw.index(b'\n', pos) + 1
            continue
        end = pos
        while not raw[end:end + 1].isspace():
            end += 1
        fields.append(raw[pos:end])
        pos = end
    if fields[0] != b'P6' or fields[3] != b'255':
        raise ValueError('not an 8-bit P6 picture')
    w, h = int(fields[1]), int(fields[2])
    pos += 1
    return Picture(w, h, raw[pos:pos + w * h * 3])


def screen():
    return read_ppm(run('import', '-silent', '-window', 'root', '-depth', '8',
                        'ppm:-'))


def client(win):
    """What is on the screen where `win` lies."""
    return screen().crop(win.x, win.y, win.w, win.h)


def save_png(win, path):
    run('import', '-silent', '-window', win.id, path)


def read_bmp(path):
    """An uncompressed 24- or 32-bit BMP file, as the game's pictures are."""
    with open(path, 'rb') as f:
        raw = f.read()
    if raw[:2] != b'BM':
        raise ValueError('%s: not a BMP file' % path)
    offset = struct.unpack_from('<I', raw, 10)[0]
    w, h, _, bpp, compression = struct.unpack_from('<iiHHI', raw, 18)
    if bpp not in (24, 32) or compression not in (0, 3):
        raise ValueError('%s: %d bits, compression %d' % (path, bpp,
                                                          compression))
    step = bpp // 8
    row = (w * step + 3) // 4 * 4
    rows = []
    for y in range(abs(h)):
        src = y if h < 0 else abs(h) - 1 - y
        line = raw[offset + src * row:offset + src * row + w * step]
        rows.append(b''.join(line[x * step:x * step + 3][::-1]
                             for x in range(w)))
    return Picture(w, abs(h), b''.join(rows))


# Levels -------------------------------------------------------------------

def cell_index(col, row):
    """Record number of a cell (column, row from 1): column-major."""
    return (col - 1) * ROWS + (row - 1)


def level_bytes(cells):
    """A level file for {(column, row): code}."""
    codes = [0] * (COLUMNS * ROWS)
    for (col, row), code in cells.items():
        codes[cell_index(col, row)] = code
    return struct.pack('<%di' % len(codes), *codes)


def read_level(path):
    with open(path, 'rb') as f:
        raw = f.read(COLUMNS * ROWS * 4)
    codes = struct.unpack('<%di' % (COLUMNS * ROWS), raw)
    return {(k // ROWS + 1, k % ROWS + 1): c for k, c in enumerate(codes) if c}


def cell_origin(col, row):
    return (col - 1) * CELL_W, (row - 1) * CELL_H


def cell_centre(col, row):
    x, y = cell_origin(col, row)
    return x + CELL_W // 2, y + CELL_H // 2


def expected_field(images, cells, paddle_left=None, with_ball=True):
    """The field as the game should draw it: black, the bricks of `cells`,
    and the paddle and the ball at their starts (centred on x = 400, the
    paddle's top at 550, the ball resting on it)."""
    field = Picture.filled(FIELD_W, FIELD_H, BLACK)
    paddle = read_bmp(os.path.join(images, 'plosina.bmp'))
    ball = read_bmp(os.path.join(images, 'micek.bmp'))
    if paddle_left is None:
        paddle_left = 400 - paddle.w // 2
    field.paste(paddle, paddle_left, 550)
    if with_ball:
        field.paste(ball, 400 - ball.w // 2, 550 - ball.h)
    for (col, row), code in cells.items():
        brick = read_bmp(os.path.join(images, 'Block_%d.bmp' % code))
        x, y = cell_origin(col, row)
        field.paste(brick.crop(0, 0, min(brick.w, CELL_W),
                               min(brick.h, CELL_H)), x, y)
    return field
