# SPDX-License-Identifier: GPL-3.0-or-later
"""The end-to-end checks. Run by run.sh, which provides the X server and a
copy of the program's folder: suite.py PROGRAM_DIR WORK_DIR."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xkit import (BLACK, CELL_H, CELL_W, COLUMNS, FIELD_H, FIELD_W,  # noqa: E402
                  POLL, ROWS, Picture, caption, cell_centre, cell_origin,
                  click, client, drag, expected_field, focus, key, key_down,
                  key_up, level_bytes, move, named, read_bmp, read_level, run,
                  viewable, wait_for, wait_look, windows)

# Centre pixel (25, 12) of each brick picture, as scripts/make_images.py
# draws them.
CENTRE = {1: (30, 70, 210), 2: (34, 128, 46), 3: (196, 36, 32),
          4: (0, 255, 0), 5: (255, 255, 255)}

# Every code at known, lopsided places, so that a level read row-major or
# from the wrong end shows. The two code-5 bricks at (11, 5) and (15, 11)
# catch the ball on its first flight in a loop of 118 steps among the right
# wall, the top wall and themselves, so it is never lost while the suite
# plays (each takes one hit a round: far from 255 in the seconds it runs).
LEVEL_1 = {(1, 1): 1, (2, 1): 2, (3, 1): 3, (4, 1): 4, (5, 1): 5,
           (1, 17): 2, (2, 10): 5, (8, 5): 4, (16, 17): 3, (15, 2): 1,
           (6, 12): 3, (11, 15): 1, (11, 5): 5, (15, 11): 5}
LEVEL_2 = {(c, 9): 1 for c in range(1, COLUMNS + 1)}
STEER_BRICK = (8, 5)  # the pointer steers over this brick of LEVEL_1

# Client positions in the main window (below the menu bar) and the editor.
START, POKRACUJ = (845, 108), (845, 204)
PALETTE = {1: (98, 444), 2: (98, 483), 3: (98, 522), 4: (266, 444),
           5: (453, 444)}
CHOSEN = (660, 444)
SAVE = (546, 523)
MAIN_SIZE = (907, 600)  # client width; height without the menu bar
# Where the field shows its messages (x, y, w, h): a band between the lowest
# brick row and the ball at its start, so no brick lies under it.
MESSAGE = (100, 432, 600, 84)
WHITE = b'\xff\xff\xff'
TEXT = 100  # white pixels that make a line of text, more than a ball has

START_UP = 15   # s for the program to show its window
REACT = 10      # s for the screen or the windows to show an action's effect
STILL = 0.3     # s a picture must stay unchanged to count as halted


class Abort(Exception):
    pass


class Suite:
    def __init__(self):
        self.passed = self.failed = 0
        self.proc = None

    def check(self, name, ok, detail=''):
        if ok:
            self.passed += 1
            print('PASS  %s' % name)
        else:
            self.failed += 1
            print('FAIL  %s%s' % (name, ': ' + detail if detail else ''))
        sys.stdout.flush()
        # Without the program every later check would only wait and fail.
        if not ok and self.proc and self.proc.poll() is not None:
            raise Abort('the program ended with status %d' %
                        self.proc.returncode)
        return ok


def outside_message(picture):
    """The field with its message band blacked out."""
    out = Picture(picture.w, picture.h, picture.data)
    out.paste(Picture.filled(MESSAGE[2], MESSAGE[3], BLACK), MESSAGE[0],
              MESSAGE[1])
    return out


def describe(diffs, limit=5):
    head = ', '.join('(%d,%d)' % d for d in diffs[:limit])
    return '%d pixels differ, e.g. %s' % (len(diffs), head)


class Game:
    """The running program and its main window."""

    def __init__(self, suite, program, log):
        self.s = suite
        self.images = os.path.join(program, 'images')
        self.maps = os.path.join(program, 'maps')
        # Started as a user would, from a folder that is not its own.
        self.proc = subprocess.Popen([os.path.join(program, 'cihlobij')],
                                     cwd='/', stdout=log, stderr=log,
                                     stdin=subprocess.DEVNULL)
        self.win = None
        self.menu = 0
        paddle = read_bmp(os.path.join(self.images, 'plosina.bmp'))
        self.paddle = paddle
        self.paddle_start = 400 - paddle.w // 2

    # The field, 800 × 600 below the menu bar.
    def field(self):
        return client(self.win).crop(0, self.menu, FIELD_W, FIELD_H)

    def click(self, pos, button=1):
        click(self.win, pos[0], pos[1] + self.menu, button)

    def point(self, x, y):
        """Pointer to field position (x, y)."""
        move(self.win, x, y + self.menu)

    def message_pixels(self, field):
        """Pure white pixels in the message band."""
        data = field.crop(*MESSAGE).data
        return sum(1 for i in range(0, len(data), 3)
                   if data[i:i + 3] == WHITE)

    def message_gone(self):
        """The band is plain black again (waits up to REACT, as the ball
        may be passing through it)."""
        black = Picture.filled(MESSAGE[2], MESSAGE[3], BLACK).data
        return wait_for(lambda: self.field().crop(*MESSAGE).data == black,
                        REACT)

    def paddle_left(self, field):
        """Where the paddle picture lies on its row, or None."""
        row = field.crop(0, 550, FIELD_W, self.paddle.h)
        for x in range(0, FIELD_W - self.paddle.w + 1):
            if row.crop(x, 0, self.paddle.w, self.paddle.h).data == \
                    self.paddle.data:
                return x
        return None

    def paddle_at(self, field, left):
        return field.crop(left, 550, self.paddle.w, self.paddle.h).data == \
            self.paddle.data

    def wait_paddle(self, left):
        return wait_for(lambda: self.paddle_at(self.field(), left), REACT)

    def paddle_stays(self, left):
        """The paddle is still at `left` on every look for STILL seconds."""
        end = time.monotonic() + STILL
        while True:
            if not self.paddle_at(self.field(), left):
                return False
            if time.monotonic() >= end:
                return True
            time.sleep(POLL)

    def halted(self):
        """The field stays the same for STILL seconds (waits up to REACT
        for it to settle)."""
        def still():
            first = self.field()
            end = time.monotonic() + STILL
            while time.monotonic() < end:
                time.sleep(POLL)
                if self.field().data != first.data:
                    return False
            return True
        return wait_for(still, REACT, interval=0)

    def moving(self):
        """Two looks a short time apart differ outside the message band,
        which changes when the ball is set going (waits up to REACT)."""
        def differ():
            first = outside_message(self.field())
            time.sleep(2 * POLL)
            return outside_message(self.field()).data != first.data
        return wait_for(differ, REACT, interval=0)

    def shows_level(self, cells, what):
        """The level waits, with its message in the band; everything outside
        the band exactly as drawn from the picture files."""
        want = outside_message(expected_field(self.images, cells))
        ok, field = wait_look(
            self.field, lambda f: outside_message(f).data == want.data and
            self.message_pixels(f) > TEXT, REACT)
        self.s.check('%s: the field shows the level drawn from the picture '
                     'files, paddle and ball at their starts' % what,
                     outside_message(field).data == want.data,
                     describe(outside_message(field).differences(want)))
        self.s.check('%s: a message ("Level 1") shows in its band below the '
                     'bricks' % what, ok, '%d white pixels in the band' %
                     self.message_pixels(field))
        wrong = []
        for c in range(1, COLUMNS + 1):
            for r in range(1, ROWS + 1):
                want_rgb = CENTRE[cells[(c, r)]] if (c, r) in cells else BLACK
                x, y = cell_centre(c, r)
                if field.pixel(x, y) != want_rgb:
                    wrong.append('(%d,%d) %s not %s' % (c, r, field.pixel(x, y),
                                                        want_rgb))
        self.s.check('%s: every cell centre has its brick\'s colour, empty '
                     'cells black' % what, not wrong,
                     '; '.join(wrong[:5]) + (' …' if len(wrong) > 5 else ''))


def write_levels(maps):
    shutil.rmtree(maps)
    os.mkdir(maps)
    for n, cells in ((1, LEVEL_1), (2, LEVEL_2)):
        with open(os.path.join(maps, 'level_%d.map' % n), 'wb') as f:
            f.write(level_bytes(cells))


def main_window(s, g):
    wins = wait_for(lambda: named('Cihlobij'), START_UP)
    if not s.check('the main window opens with the caption "Cihlobij"',
                   len(wins) == 1, 'shown windows: %s' % wins):
        raise Abort()
    g.win = w = wins[0]
    s.check('the main window stands at screen position 30, 50',
            (w.x, w.y) == (30, 50), 'at %d, %d' % (w.x, w.y))
    g.menu = w.h - MAIN_SIZE[1]
    hints = run('xprop', '-id', w.id, 'WM_NORMAL_HINTS').decode()
    sizes = re.findall(r'(minimum|maximum) size: (\d+) by (\d+)', hints)
    s.check('the main window can be resized, down to the column beside a '
            'field of 400 × 300, and has no largest size',
            sizes == [('minimum', str(MAIN_SIZE[0] - 400), str(300 + g.menu))],
            hints.strip())
    s.check('the client is 907 wide and 600 high below the menu bar',
            w.w == MAIN_SIZE[0] and 10 <= g.menu <= 60,
            'window %dx%d' % (w.w, w.h))

    # The field is exactly 800 × 600: black inside but for the first
    # screen's band, not black around it.
    black = Picture.filled(FIELD_W, FIELD_H, BLACK)
    ok, shot = wait_look(lambda: client(w), lambda c: outside_message(c.crop(
        0, g.menu, FIELD_W, FIELD_H)).data == black.data, REACT)
    s.check('at start the field (client 0, 0 to 800, 600 below the menu '
            'bar) is black but for the first screen\'s band', ok)
    band = shot.crop(0, g.menu, FIELD_W, FIELD_H).crop(*MESSAGE) if ok \
        else None
    s.check('the first screen\'s band has text on it (white pixels)',
            band is not None and any(
                band.pixel(x, y) == (255, 255, 255)
                for x in range(band.w) for y in range(band.h)))
    if ok:
        right = shot.crop(FIELD_W, g.menu, 1, FIELD_H)
        above = shot.crop(0, g.menu - 1, FIELD_W, 1)
        s.check('the field ends at x = 800 and starts right below the menu '
                'bar', BLACK not in {right.pixel(0, y) for y in range(FIELD_H)}
                and above.data != Picture.filled(FIELD_W, 1, BLACK).data)


def play(s, g):
    g.click(START)
    g.shows_level(LEVEL_1, 'Start')

    # Before "Pokracuj" the game is halted and the paddle stays put.
    g.point(500, 470)
    s.check('before "Pokracuj" the paddle ignores the pointer',
            g.paddle_stays(g.paddle_start),
            'paddle at %s' % g.paddle_left(g.field()))

    g.click(POKRACUJ)
    s.check('once the ball runs the message is gone', g.message_gone())
    g.point(500, 470)
    s.check('after "Pokracuj" the paddle\'s left edge follows the pointer '
            'over the field', g.wait_paddle(500),
            'paddle at %s' % g.paddle_left(g.field()))
    bx, by = cell_origin(*STEER_BRICK)
    g.point(bx + 10, by + 12)
    s.check('the pointer over a brick steers the paddle too (brick left + '
            '10)', g.wait_paddle(bx + 10),
            'paddle at %s' % g.paddle_left(g.field()))

    s.check('while running, two pictures of the field a moment apart '
            'differ', g.moving())

    # The pointer stays where it is; the key alone moves the paddle, as far
    # as the pointer could (one pixel short of the right wall).
    edge = FIELD_W - g.paddle.w - 1
    key_down(g.win, 'Right')
    moved = g.wait_paddle(edge)
    key_up(g.win, 'Right')
    s.check('the Right arrow held down moves the paddle to its right edge '
            '(left %d)' % edge, moved,
            'paddle at %s' % g.paddle_left(g.field()))
    s.check('let go, the paddle stays there', g.paddle_stays(edge),
            'paddle at %s' % g.paddle_left(g.field()))
    key(g.win, 'ctrl+p')
    s.check('Ctrl+P halts the ball: the field stops changing', g.halted())
    left = g.paddle_left(g.field())
    g.point(200, 470)
    s.check('while halted by Ctrl+P the paddle ignores the pointer',
            left is not None and g.paddle_stays(left),
            'paddle at %s, then at %s' % (left, g.paddle_left(g.field())))
    key(g.win, 'ctrl+p')
    s.check('Ctrl+P again resumes the ball', g.moving())
    key(g.win, 'ctrl+p')
    s.check('and Ctrl+P halts it once more', g.halted())
    key(g.win, 'p')
    s.check('P restarts the ball', g.moving())
    key(g.win, 'p')
    s.check('and P stops it again', g.halted())


def focus_leaves(s, g):
    """Another application's window takes the keyboard focus: the running
    ball halts as Pauza halts it, and waits for the player when the focus
    comes back. The game's own windows leave it going."""
    key(g.win, 'p')
    if not s.check('P sets the ball going before the focus leaves',
                   g.moving()):
        return
    key(g.win, 'F1')
    boxes = wait_for(lambda: named('O programu'), REACT)
    if boxes:
        focus(boxes[0])
        s.check('under the game\'s own About box the ball goes on',
                g.moving())
        key(boxes[0], 'Escape')
        wait_for(lambda: not named('O programu'), REACT)
    # As a window manager would, the focus goes back to the main window.
    focus(g.win)
    s.check('the box closed, the ball still runs', g.moving())
    other = subprocess.Popen(['xmessage', '-geometry', '+960+700',
                              'jiná aplikace'], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        wins = wait_for(lambda: named('xmessage'), REACT)
        if not s.check('another application\'s window opens', len(wins) == 1,
                       'shown windows: %s' % windows()):
            return
        focus(wins[0])
        s.check('once another application has the focus the ball halts: the '
                'field stops changing', g.halted())
        s.check('and the field says "Pauza"',
                g.message_pixels(g.field()) > TEXT)
        focus(g.win)
        s.check('the focus back, the ball still waits for the player',
                g.halted())
    finally:
        other.terminate()
        other.wait()
    key(g.win, 'p')
    s.check('P sets it going again', g.moving())
    key(g.win, 'p')
    s.check('and P halts it', g.halted())


def about(s, g):
    key(g.win, 'F1')
    boxes = wait_for(lambda: named('O programu'), REACT)
    if not s.check('F1 opens the About box "O programu"', len(boxes) == 1,
                   'shown windows: %s' % boxes):
        return
    key(boxes[0], 'Escape')
    s.check('Escape closes the About box',
            wait_for(lambda: not named('O programu'), REACT))


def empty_cell():
    """White inside a one-pixel black frame."""
    cell = Picture.filled(CELL_W, CELL_H, BLACK)
    cell.paste(Picture.filled(CELL_W - 2, CELL_H - 2, (255, 255, 255)), 1, 1)
    return cell


class Editor:
    def __init__(self, s, g, win):
        self.s, self.g, self.win = s, g, win
        self.empty = empty_cell()
        self.palette = {}
        self.before = set(os.listdir(g.maps))

    def shot(self):
        return client(self.win)

    def learn_palette(self):
        shot = self.shot()
        self.palette = {code: shot.crop(x, y, CELL_W, CELL_H)
                        for code, (x, y) in PALETTE.items()}

    def cell(self, shot, c, r):
        x, y = cell_origin(c, r)
        return shot.crop(x, y, CELL_W, CELL_H)

    def looks(self, shot, cells):
        """Cells whose look differs from {(c, r): code} (others empty)."""
        bad = []
        for c in range(1, COLUMNS + 1):
            for r in range(1, ROWS + 1):
                code = cells.get((c, r))
                want = self.palette[code] if code else self.empty
                if self.cell(shot, c, r).data != want.data:
                    bad.append((c, r))
        return bad

    def wait_looks(self, cells):
        """Cells that still look wrong after waiting for `cells` to show."""
        _, shot = wait_look(self.shot, lambda sh: not self.looks(sh, cells),
                            REACT)
        return self.looks(shot, cells)

    def choose(self, code):
        x, y = PALETTE[code]
        click(self.win, x + CELL_W // 2, y + CELL_H // 2)
        want = self.palette[code].data
        return wait_for(lambda: self.shot().crop(
            CHOSEN[0], CHOSEN[1], CELL_W, CELL_H).data == want, REACT)

    def press(self, c, r, button=1):
        x, y = cell_centre(c, r)
        click(self.win, x, y, button)

    def save(self, number, cells):
        """Uloz level: the file `number` with `cells`, the message box, Enter."""
        self.before = set(os.listdir(self.g.maps))
        click(self.win, *SAVE)
        self.save_checks(number, cells)

    def save_checks(self, number, cells):
        g = self.g
        boxes = wait_for(lambda: named('Cihlobij', exclude=(g.win.id,)),
                         REACT)
        self.s.check('"Uloz level" shows a message box', len(boxes) == 1,
                     'shown windows: %s' % boxes)
        if boxes:
            key(boxes[0], 'Return')
            self.s.check('Enter closes the message box', wait_for(
                lambda: not named('Cihlobij', exclude=(g.win.id,)), REACT))
        # The file may be closed only once the box is gone.
        name = 'level_%d.map' % number
        added = set(os.listdir(g.maps)) - self.before
        self.s.check('the level is saved as maps/%s, the first free number'
                     % name, added == {name}, 'new files: %s' % sorted(added))
        path = os.path.join(g.maps, name)
        data = open(path, 'rb').read() if os.path.isfile(path) else b''
        want = level_bytes(cells)
        self.s.check('%s holds exactly the 1088 bytes of the painted grid '
                     '(column-major int32 LE)' % name, data == want,
                     '%d bytes; reads as %s' % (len(data), read_level(path))
                     if len(data) >= len(want) else '%d bytes' % len(data))


def edit(s, g):
    key(g.win, 'ctrl+e')
    wins = wait_for(lambda: named('Editor'), REACT)
    if not s.check('Ctrl+E opens the editor "Editor"', len(wins) == 1,
                   'shown windows: %s' % wins):
        raise Abort()
    e = Editor(s, g, wins[0])

    def palette(shot):
        return [shot.crop(x, y, CELL_W, CELL_H) for x, y in PALETTE.values()]

    def drawn(shot):
        return not e.looks(shot, {}) and len(
            {p.data for p in palette(shot)} | {e.empty.data}) == 6
    _, shot = wait_look(e.shot, drawn, REACT)
    e.palette = dict(zip(PALETTE, palette(shot)))
    s.check('the five palette pictures are five different bricks', len(
        {p.data for p in e.palette.values()} | {e.empty.data}) == 6)
    bad = e.looks(shot, {})
    s.check('the grid starts as 16 × 17 empty cells (white, framed in '
            'black) from the client\'s top-left', not bad,
            '%d cells differ, e.g. %s' % (len(bad), bad[:5]))

    # The palette's first brick is chosen as the editor opens, so the very
    # first click paints.
    s.check('the first palette brick shows under "Vybraná cihla" as the '
            'editor opens', shot.crop(CHOSEN[0], CHOSEN[1], CELL_W,
                                      CELL_H).data == e.palette[1].data)
    e.press(3, 3)
    bad = e.wait_looks({(3, 3): 1})
    s.check('a first click in the grid, before any choice, paints that brick',
            not bad, 'cells that look wrong: %s' % bad[:8])

    # Paint, paint over, clear, and try the buttons that paint nothing.
    strokes = [(1, [(1, 1), (2, 5), (16, 17)]), (2, [(3, 2), (10, 9)]),
               (3, [(4, 4), (16, 1)]), (4, [(5, 3), (1, 17)]),
               (5, [(7, 7), (2, 5)])]
    shown = True
    for code, cells in strokes:
        shown = e.choose(code) and shown
        for c, r in cells:
            e.press(c, r)
    s.check('each palette brick chosen shows under "Vybraná cihla"', shown)
    e.press(10, 9, button=3)
    e.press(4, 4, button=2)
    painted = {(3, 3): 1, (1, 1): 1, (16, 17): 1, (3, 2): 2, (4, 4): 3,
               (16, 1): 3, (5, 3): 4, (1, 17): 4, (7, 7): 5, (2, 5): 5}
    bad = e.wait_looks(painted)
    s.check('left-clicks paint the chosen brick, a repaint replaces it, a '
            'right-click clears, the middle button does nothing', not bad,
            'cells that look wrong: %s' % bad[:8])

    # Levels 1 and 2 exist, so the grid becomes level 3.
    e.save(3, painted)
    bad = e.wait_looks({})
    s.check('saving leaves the grid empty', not bad,
            'cells not empty: %s' % bad[:8])

    # With level 1 gone, the next save fills that gap; the game then plays it.
    os.remove(os.path.join(g.maps, 'level_1.map'))
    second = {(1, 1): 3, (2, 2): 1, (15, 3): 2, (6, 8): 3, (12, 12): 4,
              (9, 16): 5, (16, 17): 4, (13, 2): 5}
    for code in sorted(set(second.values())):
        e.choose(code)
        for cell, c in second.items():
            if c == code:
                e.press(*cell)
    e.wait_looks(second)
    e.save(1, second)
    key(e.win, 'Escape')
    s.check('Escape closes the editor',
            wait_for(lambda: not named('Editor'), REACT))
    return second


def enter_saves(s, g):
    """"Uloz level" holds the focus whenever the editor opens, so Enter saves
    at once: here the grid the last save left empty, which is refused, since
    a level with nothing to break could never be cleared."""
    key(g.win, 'ctrl+e')
    wins = wait_for(lambda: named('Editor'), REACT)
    if not s.check('Ctrl+E opens the editor again', len(wins) == 1,
                   'shown windows: %s' % wins):
        return
    e = Editor(s, g, wins[0])
    before = set(os.listdir(g.maps))
    key(e.win, 'Return')
    boxes = wait_for(lambda: named('Cihlobij', exclude=(g.win.id,)), REACT)
    s.check('Enter on the empty grid shows a message box', len(boxes) == 1,
            'shown windows: %s' % boxes)
    if boxes:
        key(boxes[0], 'Return')
        wait_for(lambda: not named('Cihlobij', exclude=(g.win.id,)), REACT)
    added = set(os.listdir(g.maps)) - before
    s.check('the empty grid is refused: no level file appears', not added,
            'new files: %s' % sorted(added))
    key(e.win, 'Escape')
    wait_for(lambda: not named('Editor'), REACT)


def answer(s, g, win, keys, typed, what):
    """`keys` in `win` opens a box of the program's; `typed`, then Enter,
    answer it. Whether the box came and went."""
    key(win, keys)
    boxes = wait_for(lambda: named('Cihlobij', exclude=(g.win.id,)), REACT)
    if not s.check('%s opens a box' % what, len(boxes) == 1,
                   'shown windows: %s' % boxes):
        return False
    if typed:
        key(boxes[0], *typed)
    key(boxes[0], 'Return')
    return s.check('Enter answers it', wait_for(
        lambda: not named('Cihlobij', exclude=(g.win.id,)), REACT))


def designer(s, g):
    """A level designer's round: open level 2, drag across rows, save it
    over (into the player's folder), try it in the game and come back."""
    key(g.win, 'ctrl+e')
    wins = wait_for(lambda: named('Editor'), REACT)
    if not s.check('Ctrl+E opens the editor for a designer\'s round',
                   len(wins) == 1, 'shown windows: %s' % wins):
        return
    e = Editor(s, g, wins[0])
    e.learn_palette()

    if not answer(s, g, e.win, 'ctrl+o', ['2'], 'Ctrl+O'):
        return
    bad = e.wait_looks(LEVEL_2)
    s.check('Ctrl+O, 2, Enter shows level 2\'s bricks in the grid', not bad,
            'cells that look wrong: %s' % bad[:8])
    s.check('the caption names the open level',
            caption(e.win) == 'Editor – level 2', repr(caption(e.win)))

    e.choose(4)
    drag(e.win, cell_centre(1, 3), cell_centre(16, 3))
    grid = dict(LEVEL_2)
    grid.update({(c, 3): 4 for c in range(1, COLUMNS + 1)})
    bad = e.wait_looks(grid)
    s.check('a left drag across row 3 in one jump of the pointer paints the '
            'whole row', not bad, 'cells that look wrong: %s' % bad[:8])
    drag(e.win, cell_centre(1, 9), cell_centre(8, 9), button=3)
    for c in range(1, 9):
        del grid[(c, 9)]
    bad = e.wait_looks(grid)
    s.check('a right drag clears the cells it crosses', not bad,
            'cells that look wrong: %s' % bad[:8])

    own = os.path.join(os.environ['XDG_DATA_HOME'], 'cihlobij', 'maps',
                       'level_2.map')
    if answer(s, g, e.win, 'ctrl+s', [], 'Ctrl+S (its question)'):
        data = open(own, 'rb').read() if os.path.isfile(own) else b''
        s.check('Ctrl+S writes exactly the grid\'s 1088 bytes as the '
                'player\'s own level 2', data == level_bytes(grid),
                '%d bytes' % len(data))
        shipped = open(os.path.join(g.maps, 'level_2.map'), 'rb').read()
        s.check('the shipped level 2 is left as it was',
                shipped == level_bytes(LEVEL_2))

    key(e.win, 'ctrl+t')
    s.check('Ctrl+T closes the editor',
            wait_for(lambda: not viewable(e.win.id), REACT))
    g.shows_level(grid, 'Ctrl+T')
    key(g.win, 'Return')
    s.check('Enter presses the focused "Pokracuj" and the ball runs',
            g.moving())
    key(g.win, 'Escape')
    # Shown again, the editor may be a new X window.
    wins = wait_for(lambda: [w for w in windows()
                             if w.name.startswith('Editor')], REACT)
    if not s.check('Escape in the main window brings the editor back',
                   len(wins) == 1, 'shown windows: %s' % windows()):
        return
    e.win = wins[0]
    bad = e.wait_looks(grid)
    s.check('with its grid unchanged', not bad,
            'cells that look wrong: %s' % bad[:8])
    key(e.win, 'Escape')
    wait_for(lambda: not viewable(e.win.id), REACT)


def quit_asks(s, g):
    """Ctrl+Q while the hidden editor holds a painted grid not yet saved asks
    first; Escape (Zrušit) keeps the program running with the grid. The cell
    is then cleared again, so nothing is unsaved when F10 ends the program."""
    def editor_window():
        return wait_for(lambda: [w for w in windows()
                                 if w.name.startswith('Editor')], REACT)
    key(g.win, 'ctrl+e')
    wins = editor_window()
    if not s.check('Ctrl+E opens the editor to paint a cell', len(wins) == 1,
                   'shown windows: %s' % windows()):
        return
    e = Editor(s, g, wins[0])
    e.learn_palette()
    cell = (16, 16)  # empty in the grid the designer saved
    e.choose(3)
    e.press(*cell)
    painted = e.palette[3].data
    s.check('the cell is painted', wait_for(
        lambda: e.cell(e.shot(), *cell).data == painted, REACT))
    key(e.win, 'Escape')
    wait_for(lambda: not viewable(e.win.id), REACT)

    key(g.win, 'ctrl+q')
    boxes = wait_for(lambda: named('Cihlobij', exclude=(g.win.id,)), REACT)
    if not s.check('Ctrl+Q over the unsaved grid asks about it first',
                   len(boxes) == 1, 'shown windows: %s' % windows()):
        return
    key(boxes[0], 'Escape')
    s.check('Escape cancels: the question goes', wait_for(
        lambda: not named('Cihlobij', exclude=(g.win.id,)), REACT))
    time.sleep(STILL)
    s.check('and the program keeps running with its main window',
            g.proc.poll() is None and viewable(g.win.id))

    key(g.win, 'ctrl+e')
    wins = editor_window()
    if not s.check('Ctrl+E opens the editor again after the cancelled quit',
                   len(wins) == 1, 'shown windows: %s' % windows()):
        return
    e.win = wins[0]
    s.check('the painted cell is still there', wait_for(
        lambda: e.cell(e.shot(), *cell).data == painted, REACT))
    e.press(*cell, button=3)
    s.check('a right-click clears it again', wait_for(
        lambda: e.cell(e.shot(), *cell).data == e.empty.data, REACT))
    key(e.win, 'Escape')
    wait_for(lambda: not viewable(e.win.id), REACT)


def records(s, program):
    """Every game of the run left its record: the one played by the pointer
    and the keys (left for Ctrl+N), and the one going on at F10, kept to be
    resumed. Each verifies without a display."""
    folder = os.path.join(os.environ['XDG_DATA_HOME'], 'cihlobij', 'zaznamy')
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    s.check('the game going on at F10 is kept as rozehrana.zaznam',
            'rozehrana.zaznam' in names, 'records: %s' % names)
    s.check('the games left for a new one are kept as finished records',
            len([n for n in names if n.startswith('hra-')]) >= 1,
            'records: %s' % names)
    env = {'PATH': '/usr/bin:/bin', 'HOME': os.environ['HOME']}
    paths = [os.path.join(folder, n) for n in names]
    done = subprocess.run([os.path.join(program, 'cihlobij'), '--overit'] +
                          paths, env=env, capture_output=True, timeout=REACT)
    out = done.stdout.decode(errors='replace').strip()
    s.check('every record of the run verifies without a display',
            done.returncode == 0 and out.count(': OK') == len(paths),
            out + done.stderr.decode(errors='replace'))
    # The pointer and keys game: its size against its length in play.
    for path in paths:
        line = [ln for ln in out.splitlines() if ln.startswith(path)]
        steps = re.search(r'kroků (\d+)', line[0]) if line else None
        if steps and int(steps.group(1)) > 0:
            minutes = int(steps.group(1)) * 0.005 / 60
            print('   record %s: %d bytes, %d steps, %.1f kB per minute of '
                  'play' % (os.path.basename(path), os.path.getsize(path),
                            int(steps.group(1)),
                            os.path.getsize(path) / 1000 / minutes))
    keep = os.environ.get('CIHLOBIJ_ZLATE_ZAZNAMY')
    if keep and done.returncode == 0:
        for path in paths:
            shutil.copy(path, os.path.join(keep, 'suite-' +
                                           os.path.basename(path)))


def play_level(s, g):
    """Ctrl+L lists the levels; typing a number selects that level and Enter
    plays it."""
    def chooser():
        return [w for w in windows()
                if w.id != g.win.id and caption(w) == 'Hrát level']
    key(g.win, 'ctrl+l')
    wins = wait_for(chooser, REACT)
    if not s.check('Ctrl+L opens the list of levels "Hrát level"',
                   len(wins) == 1, 'shown windows: %s' % windows()):
        return
    key(wins[0], '3')
    key(wins[0], 'Return')
    if s.check('3, Enter closes it', wait_for(lambda: not chooser(), REACT)):
        g.shows_level(read_level(os.path.join(g.maps, 'level_3.map')),
                      'Ctrl+L, 3, Enter')


def main():
    program, work = sys.argv[1], sys.argv[2]
    s = Suite()
    write_levels(os.path.join(program, 'maps'))
    log_path = os.path.join(work, 'program.log')
    with open(log_path, 'wb') as log:
        g = Game(s, program, log)
    s.proc = g.proc
    try:
        main_window(s, g)
        play(s, g)
        focus_leaves(s, g)
        about(s, g)
        saved = edit(s, g)
        key(g.win, 'ctrl+n')
        g.shows_level(saved, 'Ctrl+N after saving level 1 in the editor')
        enter_saves(s, g)
        designer(s, g)
        play_level(s, g)
        quit_asks(s, g)
        key(g.win, 'F10')
        try:
            code = g.proc.wait(timeout=REACT)
        except subprocess.TimeoutExpired:
            code = None
        s.proc = None
        s.check('F10 (Konec) ends the program', code == 0,
                'still running' if code is None else 'exit status %d' % code)
        records(s, program)
    except Abort as why:
        s.proc = None
        s.check('the remaining checks could run', False,
                'stopped early: %s' % (why or 'see above'))
    finally:
        if g.proc.poll() is None:
            g.proc.kill()
            g.proc.wait()
    if s.failed:
        with open(log_path, 'rb') as log:
            out = log.read().decode(errors='replace').strip()
        if out:
            print('-- the program printed:\n' + out)
    print('%d passed, %d failed' % (s.passed, s.failed))
    return 1 if s.failed else 0


if __name__ == '__main__':
    sys.exit(main())
