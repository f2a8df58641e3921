# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of how games end and where the player's files go: a
level that is a FIFO mid-game, the win after the last level, a save that
meets a broken link at the first free number, and an installed copy run by an
ordinary user. Run by run.sh after suite.py:

    soubory.py PROGRAM_DIR BUILD_DIR WORK_DIR

Each scenario starts the program afresh on a copy of PROGRAM_DIR with levels
of its own; the player's data folder is a fresh one below WORK_DIR.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from suite import (CENTRE, MAIN_SIZE, PALETTE, POKRACUJ,  # noqa: E402
                   REACT, SAVE, START, START_UP, Suite)
from xkit import (cell_centre, click, client, focus, key,  # noqa: E402
                  level_bytes, move, named, run, wait_for, wait_look, windows)

# With the shipped ball (10 × 10) and the paddle left at its start, a ball
# set going from its start rises to the right wall, to the top and falls past
# the paddle's left end. A brick in cell (13, 13) lies on the way up: it is
# hit from below at once and sends the ball down the right side, past the
# paddle as well. (1, 17) lies on neither path.
FIRST_HIT = (13, 13)
OFF_PATH = (1, 17)
# A point of the field away from every brick of these levels and the paddle.
FIELD_CLICK = (400, 300)
# s: the name question's half second in which keys count as the game's, and
# some time for the keys to arrive.
NAME_GRACE = 0.7

# The column's values (client x, y, w, h below the menu bar), and the
# viewer's bar while a record is watched.
VALUES = (800, 0, 107, 90)
EIGHT_TIMES, TO_END = (877, 166), (853, 224)


class Program:
    """One run of the program in a folder of its own, as `user` if given."""

    def __init__(self, s, program, home, name, user=None):
        self.s = s
        self.home = home
        env = {'HOME': home, 'DISPLAY': os.environ['DISPLAY'],
               'PATH': '/usr/bin:/bin',
               'XDG_RUNTIME_DIR': os.path.join(home, 'runtime')}
        os.makedirs(env['XDG_RUNTIME_DIR'], mode=0o700, exist_ok=True)
        command = [program]
        if user:
            uid = run('id', '-u', user).decode().strip()
            gid = run('id', '-g', user).decode().strip()
            run('chown', '-R', '%s:%s' % (uid, gid), home)
            command = ['setpriv', '--reuid=' + uid, '--regid=' + gid,
                       '--clear-groups', '--'] + command
        self.log = os.path.join(os.path.dirname(home), name + '.log')
        with open(self.log, 'wb') as log:
            self.proc = subprocess.Popen(command, cwd='/', env=env,
                                         stdin=subprocess.DEVNULL,
                                         stdout=log, stderr=log)
        # A question may open over it at once (a game left going on): the
        # main window is the largest.
        wins = wait_for(lambda: named('Cihlobij'), START_UP)
        self.win = max(wins, key=lambda w: w.w * w.h) if wins else None
        if self.win:
            self.menu = self.win.h - MAIN_SIZE[1]

    def started(self, what):
        return self.s.check('%s: the main window opens' % what,
                            self.win is not None)

    def click(self, pos):
        click(self.win, pos[0], pos[1] + self.menu)

    def point(self, x, y):
        move(self.win, x, y + self.menu)

    def box(self):
        """The one message box or question over the main window, if any."""
        boxes = wait_for(lambda: named('Cihlobij', exclude=(self.win.id,)),
                         REACT)
        return boxes[0] if len(boxes) == 1 else None

    def no_box(self):
        return wait_for(
            lambda: not named('Cihlobij', exclude=(self.win.id,)), REACT)

    def data(self, *parts):
        return os.path.join(self.home, '.local', 'share', 'cihlobij', *parts)

    def stop(self):
        if self.proc.poll() is None:
            key(self.win, 'F10') if self.win else None
            try:
                self.proc.wait(timeout=REACT)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.s.failed:
            with open(self.log, 'rb') as f:
                out = f.read().decode(errors='replace').strip()
            if out:
                print('-- %s printed:\n%s' % (self.log, out))


def copy_with_levels(program, work, name, levels):
    """A copy of the program whose maps/ holds just `levels`, {number:
    cells or a function making the entry at the given path}."""
    folder = os.path.join(work, name)
    shutil.copytree(program, folder, symlinks=True)
    maps = os.path.join(folder, 'maps')
    shutil.rmtree(maps)
    os.mkdir(maps)
    for number, level in levels.items():
        path = os.path.join(maps, 'level_%d.map' % number)
        if callable(level):
            level(path)
        else:
            with open(path, 'wb') as f:
                f.write(level_bytes(level))
    home = os.path.join(work, name + '-home')
    os.makedirs(home)
    return os.path.join(folder, 'cihlobij'), maps, home


def fifo_mid_game(s, program, work):
    binary, _, home = copy_with_levels(program, work, 'fifo', {
        1: {FIRST_HIT: 1}, 2: os.mkfifo})
    p = Program(s, binary, home, 'fifo')
    try:
        if not p.started('a FIFO as the next level'):
            return
        p.click(START)
        p.click(POKRACUJ)
        box = p.box()
        s.check('clearing a level whose successor is a FIFO: the window '
                'still answers and says it cannot open the level', box)
        if box:
            key(box, 'Return')
            s.check('the box closes and the program goes on',
                    p.no_box() and p.proc.poll() is None)
            # The score played for before the level that could not be read
            # is among the best of an empty table: the name is asked for.
            question = p.box()
            s.check('the game the FIFO cut short asks for a name for its '
                    'score', question)
            if question:
                time.sleep(NAME_GRACE)
                key(question, 'Escape')
                s.check('Nezapisovat leaves the table be', p.no_box())
            records = [f for f in os.listdir(p.data('zaznamy'))
                       if f.startswith('hra-')] \
                if os.path.isdir(p.data('zaznamy')) else []
            s.check('the game the FIFO ended is recorded', len(records) == 1,
                    'records: %s' % records)
            if len(records) == 1:
                verify_record(s, binary, p.data('zaznamy', records[0]),
                              'game ended by an unreadable level',
                              'skóre 20, level 2')
    finally:
        p.stop()


def win(s, program, work):
    binary, _, home = copy_with_levels(program, work, 'vyhra', {
        1: {FIRST_HIT: 1}, 2: {FIRST_HIT: 2}})
    p = Program(s, binary, home, 'vyhra')
    try:
        if not p.started('two tiny levels'):
            return
        p.click(START)
        p.click(POKRACUJ)
        # Level 2 waits at its start, its brick where level 1's was; only
        # then may the menu's pause set it going, or it would halt level 1.
        x, y = cell_centre(*FIRST_HIT)
        s.check('level 1 cleared: level 2 waits at its start',
                wait_for(lambda: client(p.win).pixel(x, y + p.menu) ==
                         CENTRE[2], REACT))
        if not s.check('level 1 cleared: no box yet',
                       not named('Cihlobij', exclude=(p.win.id,))):
            return
        key(p.win, 'ctrl+p')
        box = p.box()
        s.check('clearing the last level shows a box (the win)', box,
                'shown windows: %s' % windows())
        if not box:
            return
        key(box, 'Return')
        # The score, 40, enters the empty table: the name comes next.
        ask = wait_for(lambda: [w for w in named('Cihlobij', exclude=(
            p.win.id,)) if w.id != box.id], REACT)
        s.check('after the win the game asks for a name for the table', ask)
        if not ask:
            return
        # Keys first pressed in its first half second are taken as meant for
        # the game.
        time.sleep(NAME_GRACE)
        key(ask[0], 'ctrl+a')
        run('xdotool', 'type', '--delay', '20', 'Vítěz')
        key(ask[0], 'Return')
        table = wait_for(lambda: named('Nejlepší skóre'), REACT)
        s.check('then shows the table of best scores', len(table) == 1)
        if table:
            key(table[0], 'Escape')
        saved = read_table(p.data('nejlepsi.json'))
        s.check('the table is kept in the player\'s data folder with the '
                'name and score 40', saved and saved[0][:2] == ['Vítěz', 40],
                'table: %s' % saved)
        entry = read_entries(p.data('nejlepsi.json'))
        record = entry[0].get('zaznam', '') if entry else ''
        s.check('the table\'s entry points to its record in zaznamy/',
                record and os.path.isfile(p.data('zaznamy', record)),
                'entry: %s' % entry)
        if record:
            verify_record(s, binary, p.data('zaznamy', record), 'won game',
                          'skóre 40, level 2')
        watch_record(s, p)
    finally:
        p.stop()


def watch_record(s, p):
    """The won game watched from Hra → Záznamy… over a new game: at 8× and
    "Na konec" the column shows the record's values as the game ended, and
    Escape gives the new game back as it was."""
    def values():
        return client(p.win).crop(VALUES[0], VALUES[1] + p.menu, *VALUES[2:])
    won = values()
    key(p.win, 'ctrl+n')
    ok, new = wait_look(values, lambda v: v.data != won.data, REACT)
    if not s.check('Ctrl+N after the win shows a new game\'s values', ok):
        return
    focus(p.win)
    run('xdotool', 'key', '--delay', '300', 'alt+h', 'z')
    dialog = wait_for(lambda: named('Záznamy'), REACT)
    if not s.check('Hra → Záznamy… opens "Záznamy"', len(dialog) == 1,
                   'shown windows: %s' % windows()):
        return
    # The new game, waiting, is the newest; the won one comes next.
    key(dialog[0], 'Down')
    key(dialog[0], 'Return')
    s.check('Enter on the won game closes the list',
            wait_for(lambda: not named('Záznamy'), REACT))
    p.click(EIGHT_TIMES)
    p.click(TO_END)
    s.check('8× and "Na konec" show the record\'s score, level and lives '
            'as the game ended', wait_look(
                values, lambda v: v.data == won.data, REACT)[0])
    key(p.win, 'Escape')
    s.check('Escape leaves the record for the new game, as it was',
            wait_look(values, lambda v: v.data == new.data, REACT)[0])


def verify_record(s, binary, path, what, expect):
    """`cihlobij --overit` without a display says OK with `expect` in its
    line; with CIHLOBIJ_ZLATE_ZAZNAMY set the record is also copied there,
    to be kept as a golden record."""
    env = {'PATH': '/usr/bin:/bin', 'HOME': os.path.dirname(path)}
    done = subprocess.run([binary, '--overit', path], env=env,
                          capture_output=True, timeout=REACT)
    line = done.stdout.decode(errors='replace').strip()
    s.check('%s: its record verifies without a display (%s)' % (what, expect),
            done.returncode == 0 and ': OK' in line and expect in line,
            'exit %d: %s %s' % (done.returncode, line,
                                done.stderr.decode(errors='replace')))
    keep = os.environ.get('CIHLOBIJ_ZLATE_ZAZNAMY')
    if keep and done.returncode == 0:
        shutil.copy(path, os.path.join(keep, what.replace(' ', '-') +
                                       '.zaznam'))


def quit_and_resume(s, program, work):
    """SIGTERM in the middle of a game keeps it; the next start offers it,
    and taken up it stands where it stood and plays on."""
    binary, _, home = copy_with_levels(program, work, 'pokracovani', {
        1: {FIRST_HIT: 1}, 2: {FIRST_HIT: 2}, 3: {FIRST_HIT: 3}})
    x, y = cell_centre(*FIRST_HIT)
    p = Program(s, binary, home, 'pokracovani')
    try:
        if not p.started('a game ended by SIGTERM'):
            return
        p.click(START)
        p.click(POKRACUJ)
        s.check('level 1 cleared: level 2 waits at its start',
                wait_for(lambda: client(p.win).pixel(x, y + p.menu) ==
                         CENTRE[2], REACT))
        p.proc.send_signal(signal.SIGTERM)
        try:
            code = p.proc.wait(timeout=REACT)
        except subprocess.TimeoutExpired:
            code = None
        s.check('SIGTERM in the middle of a game ends the program cleanly',
                code == 0, 'exit status %s' % code)
        s.check('and keeps the game going on as rozehrana.zaznam',
                os.path.isfile(p.data('zaznamy', 'rozehrana.zaznam')))
    finally:
        p.stop()
    q = Program(s, binary, home, 'pokracovani-znovu')
    try:
        if not q.started('the next start'):
            return
        box = q.box()
        s.check('the next start asks whether to play on the game left', box,
                'shown windows: %s' % windows())
        if not box:
            return
        key(box, 'Return')
        s.check('taken up, the game stands at level 2 with its brick',
                q.no_box() and wait_for(
                    lambda: client(q.win).pixel(x, y + q.menu) == CENTRE[2],
                    REACT))
        # A left click on the field launches the waiting ball.
        q.click((FIELD_CLICK))
        s.check('a click on the field plays it on: level 2 cleared, level 3 '
                'waits',
                wait_for(lambda: client(q.win).pixel(x, y + q.menu) ==
                         CENTRE[3], REACT))
    finally:
        q.stop()


def read_entries(path):
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f)['hry']
    except (OSError, ValueError, KeyError):
        return None


def read_table(path):
    entries = read_entries(path)
    try:
        return [[g['jmeno'], g['skore']] for g in entries]
    except (TypeError, KeyError):
        return None


def save_level(s, p, maps, number, what):
    """Paints a one-hit brick in cell (2, 3) in the editor and saves it;
    checks it became level_N.map in `maps` with exactly its bytes."""
    key(p.win, 'ctrl+e')
    eds = wait_for(lambda: named('Editor'), REACT)
    if not s.check('%s: Ctrl+E opens the editor' % what, len(eds) == 1):
        return
    ed = eds[0]
    click(ed, PALETTE[1][0] + 25, PALETTE[1][1] + 12)
    wait_for(lambda: True, 0.2)
    click(ed, *cell_centre(2, 3))
    click(ed, SAVE[0], SAVE[1])
    boxes = wait_for(lambda: named('Cihlobij', exclude=(p.win.id,)), REACT)
    if boxes:
        key(boxes[0], 'Return')
    path = os.path.join(maps, 'level_%d.map' % number)
    data = wait_for(lambda: os.path.isfile(path) and open(path, 'rb').read(),
                    REACT)
    s.check('%s: the save is level_%d.map with exactly the painted grid'
            % (what, number), data == level_bytes({(2, 3): 1}),
            '%s bytes' % (len(data) if data else 'no'))
    key(ed, 'Escape')
    wait_for(lambda: not named('Editor'), REACT)


def broken_link_at_free_number(s, program, work):
    binary, maps, home = copy_with_levels(program, work, 'odkaz', {
        1: {FIRST_HIT: 1}, 2: {OFF_PATH: 1},
        3: lambda path: os.symlink('nikam', path)})
    p = Program(s, binary, home, 'odkaz')
    try:
        if p.started('a broken link at level_3.map'):
            save_level(s, p, maps, 4, 'a broken link takes number 3')
            s.check('the broken link is left as it was',
                    os.readlink(os.path.join(maps, 'level_3.map')) == 'nikam')
    finally:
        p.stop()


def installed_as_player(s, program, build, work):
    """Installed for all users by root, run by an ordinary user: the editor's
    levels and the best scores go to that user's own data folder."""
    if os.getuid() != 0:
        print('SKIP  the installed copy needs root to install and to run it '
              'as another user')
        return
    prefix = os.path.join(work, 'prefix')
    run('cmake', '--install', build, '--prefix', prefix)
    os.chmod(work, 0o755)
    home = os.path.join(work, 'hrac')
    # A level of the player's own stands in for level 1: one brick on the
    # ball's first way up, one off every path. Its one hit scores 20, and
    # each ball falls past the paddle at its start.
    mine = os.path.join(home, '.local', 'share', 'cihlobij', 'maps')
    os.makedirs(mine)
    with open(os.path.join(mine, 'level_1.map'), 'wb') as f:
        f.write(level_bytes({FIRST_HIT: 1, OFF_PATH: 1}))
    p = Program(s, os.path.join(prefix, 'bin', 'cihlobij'), home, 'nobody',
                user='nobody')
    try:
        if not p.started('installed, run by the user nobody'):
            return
        # 1 is the player's, 2 up to the last shipped one are installed: the
        # number after that is free in both folders.
        installed = os.path.join(prefix, 'share', 'cihlobij', 'maps')
        free = len([f for f in os.listdir(installed)
                    if f.startswith('level_')]) + 1
        save_level(s, p, mine, free, 'installed copy')
        s.check('nothing was written into the installed levels',
                not os.path.exists(os.path.join(installed,
                                                'level_%d.map' % free)))
        # Each ball is lost in a second or two; "Pokracuj" does nothing
        # while one is in play, so it is simply pressed until the game ends.
        p.click(START)
        # Held down through the end of the game (a key that does nothing in
        # play), as a player still holding a key would.
        run('xdotool', 'keydown', 'q')

        def asked():
            boxes = named('Cihlobij', exclude=(p.win.id,))
            if not boxes:
                p.click(POKRACUJ)
            return boxes
        wait_for(asked, 30, interval=0.3)
        ask = p.box()
        s.check('a game lost with 20 points asks for a name', ask,
                'shown windows: %s' % windows())
        if not ask:
            run('xdotool', 'keyup', 'q')
            return
        # The key held since play repeats on into the box: none of it may
        # land in the name. Return, after the box's half second of grace.
        time.sleep(NAME_GRACE)
        run('xdotool', 'keyup', 'q')
        key(ask, 'Return')
        table = wait_for(lambda: named('Nejlepší skóre'), REACT)
        if table:
            key(table[0], 'Escape')
        saved = read_table(p.data('nejlepsi.json'))
        s.check('the table is kept in the player\'s home with the login '
                'name and 20 points, nothing of the key held from play in it',
                saved == [['nobody', 20]],
                'table: %s' % saved)
    finally:
        p.stop()


def main():
    program, build, work = sys.argv[1], sys.argv[2], sys.argv[3]
    s = Suite()
    for scenario in (fifo_mid_game, win, broken_link_at_free_number,
                     quit_and_resume):
        scenario(s, program, work)
    installed_as_player(s, program, build, work)
    print('%d passed, %d failed' % (s.passed, s.failed))
    return 1 if s.failed else 0


if __name__ == '__main__':
    sys.exit(main())
