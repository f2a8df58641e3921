# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's sound, heard through a sound server of our own with a null
output whose monitor is recorded. Run by run.sh after the other suites, on
its X server: zvuk.py PROGRAM_DIR WORK_DIR."""

import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pulse import Recording, Server, read_log  # noqa: E402
from suite import POKRACUJ, START, START_UP, Abort, Suite  # noqa: E402
from xkit import (client, click, key, level_bytes, named, wait_for,  # noqa: E402
                  windows)

BROKEN = 4  # TEfekt::CihlaRozbita
# From the step that breaks the brick to its sound at the server; the
# benchmark measures it, this only catches a sound that is lost or late.
HEARD_WITHIN = 0.15  # s
# The recorder's clock is known to within a few milliseconds.
CLOCK = 0.01  # s
QUIT = 5  # s for the program to end after Ctrl+Q
# Every cell a brick that breaks: the ball's first flight ends in the lowest
# row, and play goes on breaking bricks for as long as the checks need.
FULL = {(c, r): 1 for c in range(1, 17) for r in range(1, 18)}


class Run:
    """The program with folders of its own under WORK and the environment
    given; level 1 is FULL."""

    def __init__(self, program, work, env, name):
        self.work = os.path.join(work, name)
        maps = os.path.join(self.work, 'data', 'cihlobij', 'maps')
        os.makedirs(maps)
        with open(os.path.join(maps, 'level_1.map'), 'wb') as f:
            f.write(level_bytes(FULL))
        self.log = os.path.join(self.work, 'effects')
        self.stderr = os.path.join(self.work, 'stderr')
        env = dict(env, XDG_CONFIG_HOME=os.path.join(self.work, 'config'),
                   XDG_DATA_HOME=os.path.join(self.work, 'data'),
                   CIHLOBIJ_LADENI_ZVUKU=self.log)
        with open(self.stderr, 'wb') as err:
            self.proc = subprocess.Popen([os.path.join(program, 'cihlobij')],
                                         cwd='/', env=env, stdout=err,
                                         stderr=err, stdin=subprocess.DEVNULL)
        wins = wait_for(lambda: named('Cihlobij'), START_UP)
        self.win = wins[0] if wins else None
        self.menu = self.win.h - 600 if self.win else 0

    def click(self, pos):
        click(self.win, pos[0], pos[1] + self.menu)

    def start(self):
        self.click(START)
        self.click(POKRACUJ)

    def field(self):
        return client(self.win).crop(0, self.menu, 800, 600).data

    def quit(self):
        """Ctrl+Q; True when the program ended in time."""
        if self.win:
            key(self.win, 'ctrl+q')
        try:
            self.proc.wait(QUIT)
            return True
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            return False

    def stderr_lines(self):
        with open(self.stderr, errors='replace') as f:
            return [line for line in f.read().splitlines() if line.strip()]


def heard(s, program, work, server):
    rec = Recording(server)
    r = Run(program, work, server.env, 'heard')
    if not s.check('with a sound server the main window opens', r.win):
        raise Abort()
    time.sleep(2.0)  # past the first frame, when the output opens
    started = time.monotonic()
    r.start()
    time.sleep(1.0)
    key(r.win, 'm')
    off = time.monotonic()
    # A lost ball waits for Pokracuj: set going again, it breaks a brick.
    # Four balls in all: the last is set going but not lost, as Game Over
    # would ask for a name.
    before = r.field()
    for _ in range(2):
        r.click(POKRACUJ)
        time.sleep(0.8)
    still_playing = r.field() != before
    key(r.win, 'm')
    on = time.monotonic()
    r.click(POKRACUJ)
    time.sleep(0.35)
    ended = r.quit()
    rec.stop()
    s.check('the program ends at Ctrl+Q', ended)
    log = read_log(r.log)

    broken = [t for t, e in log if e == BROKEN and started < t < off]
    s.check('the first flight breaks a brick and the program asks for its '
            'sound', broken, 'effects: %s' % log[:10])
    if broken:
        t = broken[0]
        first = rec.onset(started, off)
        s.check('the recording is silent until the brick breaks, and its '
                'sound reaches the server within %d ms'
                % (HEARD_WITHIN * 1000),
                first is not None and t - CLOCK <= first <= t + HEARD_WITHIN,
                'brick at %.3f, first sound at %s' % (t, first))
    # What was asked for just before M may still be finishing.
    quiet = rec.loudest(off + 0.3, on)
    s.check('with the sound off (M) the game plays on and the recording is '
            'silent', still_playing and quiet <= 300,
            'field changed: %s, loudest sample %d' % (still_playing, quiet))
    s.check('M again turns it back on: the game is heard again',
            rec.onset(on, on + 0.35) is not None)
    s.check('with a sound server the program writes nothing to stderr',
            not r.stderr_lines(), '\n'.join(r.stderr_lines()))


def without_module(program, work):
    """A copy of the program's folder without its sound module."""
    bare = os.path.join(work, 'bez-modulu')
    shutil.copytree(program, bare,
                    ignore=shutil.ignore_patterns('cihlobij_zvuk.so'))
    return bare


def without_sound(s, program, work, server):
    """No server at all, one that hangs from the start or in play, and no
    sound module: silent, and Ctrl+Q ends the program all the same."""
    none = dict(server.env,
                PULSE_SERVER='unix:' + os.path.join(work, 'none'))
    bare = without_module(program, work)
    for name, folder, env, hang_before, hang_in_play in (
            ('no sound server', program, none, False, False),
            ('a sound server that hangs', program, server.env, True, False),
            ('a sound server that hangs in play', program, server.env,
             False, True),
            ('no sound module', bare, server.env, False, False)):
        server.pause(hang_before)
        played = False
        boxes = []
        try:
            r = Run(folder, work, env, name.replace(' ', '-'))
            opened = r.win is not None
            if opened:
                time.sleep(0.5)
                before = r.field()
                r.start()
                played = wait_for(lambda: r.field() != before, 5)
                if hang_in_play:
                    time.sleep(0.5)  # its sounds playing
                    server.pause(True)
                    time.sleep(0.5)
                boxes = [w for w in windows() if w.id != r.win.id]
            ended = r.quit()
        finally:
            server.pause(False)
        s.check('%s: the window opens and the game plays' % name,
                opened and played)
        s.check('%s: Ctrl+Q ends the program within %d s' % (name, QUIT),
                ended)
        s.check('%s: at most one line on stderr, and no box' % name,
                len(r.stderr_lines()) <= 1 and not boxes,
                '\n'.join(r.stderr_lines()) + ' windows: %s' % boxes)


def main():
    program, work = sys.argv[1], os.path.join(sys.argv[2], 'zvuk')
    s = Suite()
    server = Server(os.path.join(work, 'pulse'))
    try:
        heard(s, program, work, server)
        without_sound(s, program, work, server)
    except Abort as e:
        print('ABORT %s' % e)
        s.failed += 1
    finally:
        server.stop()
    print('sound: %d passed, %d failed' % (s.passed, s.failed))
    return 1 if s.failed else 0


if __name__ == '__main__':
    sys.exit(main())
