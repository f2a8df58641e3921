# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures for the documentation: the game in play on the shipped level 1
and the editor with a shipped level opened. Run by screenshots.sh:
shots.py PROGRAM_DIR OUT_DIR."""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xkit import (CELL_H, CELL_W, FIELD_H, FIELD_W, caption,  # noqa: E402
                  cell_centre, click, client, key, move, named, read_level,
                  save_png, viewable, wait_for)
from suite import PALETTE, POKRACUJ, START  # noqa: E402

WAIT = 10  # s for any one thing to show
OPENED_LEVEL = 36  # Diamond: uses all five kinds of brick


def need(value, what):
    if not value:
        raise SystemExit('screenshots: %s did not happen' % what)
    return value


def settled(look):
    """Waits until two looks in a row are the same."""
    last = [look()]

    def same():
        now = look()
        if now.data == last[0].data:
            return True
        last[0] = now
        return False
    need(wait_for(same, WAIT), 'a still picture')


def main():
    program, out = sys.argv[1], sys.argv[2]
    proc = subprocess.Popen([os.path.join(program, 'cihlobij')], cwd='/',
                            stdin=subprocess.DEVNULL)
    try:
        win = need(wait_for(lambda: named('Cihlobij'), WAIT),
                   'the main window')[0]
        menu = win.h - FIELD_H

        def field():
            return client(win).crop(0, menu, FIELD_W, FIELD_H)

        # A click before the window has drawn itself may be lost.
        need(wait_for(lambda: field().pixel(400, 300) == (0, 0, 0), WAIT),
             'the black field')
        click(win, START[0], START[1] + menu)
        need(wait_for(lambda: field().pixel(*cell_centre(8, 5)) != (0, 0, 0),
                      WAIT), 'level 1')
        click(win, POKRACUJ[0], POKRACUJ[1] + menu)
        move(win, 330, 470 + menu)
        # Freeze the ball just after it breaks its first brick.
        bricks = read_level(os.path.join(program, 'maps', 'level_1.map'))
        need(wait_for(lambda: (lambda f: any(
            f.pixel(*cell_centre(*cell)) == (0, 0, 0) for cell in bricks))(
                field()), WAIT, interval=0), 'a broken brick')
        key(win, 'ctrl+p')
        settled(field)
        save_png(win, os.path.join(out, 'game.png'))

        key(win, 'ctrl+e')
        editor = need(wait_for(lambda: named('Editor'), WAIT), 'the editor')[0]
        key(editor, 'ctrl+o')
        box = need(wait_for(lambda: named('Cihlobij', exclude=(win.id,)),
                            WAIT), 'the level number box')[0]
        key(box, *str(OPENED_LEVEL))
        key(box, 'Return')
        need(wait_for(lambda: not named('Cihlobij', exclude=(win.id,)), WAIT),
             'closing the box')
        need(wait_for(lambda: caption(editor) == 'Editor – level %d' %
                      OPENED_LEVEL, WAIT), 'the level opened')
        x, y = PALETTE[4]
        click(editor, x + CELL_W // 2, y + CELL_H // 2)
        move(editor, 760, 560)
        settled(lambda: client(editor))
        save_png(editor, os.path.join(out, 'editor.png'))
        key(editor, 'Escape')
        need(wait_for(lambda: not viewable(editor.id), WAIT),
             'closing the editor')
        key(win, 'F10')
        proc.wait(timeout=WAIT)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    print('wrote %s and %s' % (os.path.join(out, 'game.png'),
                               os.path.join(out, 'editor.png')))


if __name__ == '__main__':
    main()
