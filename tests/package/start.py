# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program unpacked from the package the way its desktop entry
does, as an unprivileged user, in the X server of the caller, and checks what
a player sees first: the window's icon and class, level 1 after Start, and
Ctrl+Q ending it. Run by check.sh:

    start.py ROOT HOME

ROOT is the unpacked package, HOME an empty folder the user may write.
"""

import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '..', 'e2e'))
from suite import (MAIN_SIZE, REACT, START, START_UP, describe,  # noqa: E402
                   outside_message)
from xkit import (FIELD_H, FIELD_W, click, client, expected_field,  # noqa: E402
                  key, named, read_level, run, wait_for, wait_look)

APP_ID = 'cz.cihlobij.Cihlobij'


def desktop_entry(root):
    path = os.path.join(root, 'usr', 'share', 'applications',
                        APP_ID + '.desktop')
    entry = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            name, sep, value = line.rstrip('\n').partition('=')
            if sep:
                entry[name] = value
    return entry


def icon_sizes(root):
    base = os.path.join(root, 'usr', 'share', 'icons', 'hicolor')
    return sorted(int(d.split('x')[0]) for d in os.listdir(base)
                  if re.fullmatch(r'\d+x\d+', d))


def start(root, home, program):
    """The program as the user nobody, with nothing of ours in its
    environment but the display."""
    dirs = {v: os.path.join(home, d) for v, d in (
        ('XDG_CONFIG_HOME', 'config'), ('XDG_DATA_HOME', 'data'),
        ('XDG_CACHE_HOME', 'cache'), ('XDG_RUNTIME_DIR', 'runtime'))}
    for d in dirs.values():
        os.makedirs(d, mode=0o700, exist_ok=True)
    nobody = run('id', '-u', 'nobody').decode().strip()
    group = run('id', '-g', 'nobody').decode().strip()
    subprocess.run(['chown', '-R', '%s:%s' % (nobody, group), home],
                   check=True)
    env = ['HOME=' + home, 'DISPLAY=' + os.environ['DISPLAY'],
           'PATH=/usr/bin:/bin'] + ['%s=%s' % kv for kv in dirs.items()]
    log = open(os.path.join(home, 'program.log'), 'wb')
    return subprocess.Popen(
        ['setpriv', '--reuid=' + nobody, '--regid=' + group,
         '--clear-groups', '--', 'env', '-i'] + env + [program],
        cwd='/', stdin=subprocess.DEVNULL, stdout=log, stderr=log), log.name


def main():
    root, home = sys.argv[1], sys.argv[2]
    entry = desktop_entry(root)
    # The entry names the installed path; here it lies below ROOT.
    program = root + entry['Exec']
    failed = []

    def check(name, ok, detail=''):
        print('%s  %s%s' % ('PASS' if ok else 'FAIL', name,
                            ': ' + detail if detail and not ok else ''))
        sys.stdout.flush()
        if not ok:
            failed.append(name)
        return ok

    proc, log = start(root, home, program)
    try:
        wins = wait_for(lambda: named('Cihlobij'), START_UP)
        if check('the desktop entry\'s command, run by an unprivileged user, '
                 'opens the main window', len(wins) == 1,
                 'shown windows: %s' % wins):
            win = wins[0]
            menu = win.h - MAIN_SIZE[1]
            wm_class = run('xprop', '-id', win.id, 'WM_CLASS').decode()
            check('the window\'s class is the desktop entry\'s '
                  'StartupWMClass', '"%s"' % entry['StartupWMClass'] in
                  wm_class.split('=')[-1].split(',')[-1], wm_class.strip())

            def shown_sizes():
                icon = run('xprop', '-len', '100000000', '-id', win.id,
                           '_NET_WM_ICON').decode()
                return sorted(int(w) for w, h in
                              re.findall(r'Icon \((\d+) x (\d+)\)', icon)
                              if w == h)
            # The icon comes just after the window's first frame.
            ok, shown = wait_look(shown_sizes,
                                  lambda s: s == icon_sizes(root), REACT)
            check('the window has an icon (_NET_WM_ICON) in every packaged '
                  'size', ok,
                  'window: %s, package: %s' % (shown, icon_sizes(root)))

            data = os.path.join(root, 'usr', 'share', 'games', 'cihlobij')
            # The band where the field says what to press is left out.
            want = outside_message(expected_field(
                os.path.join(data, 'images'),
                read_level(os.path.join(data, 'maps', 'level_1.map'))))
            click(win, START[0], START[1] + menu)
            ok, field = wait_look(
                lambda: outside_message(
                    client(win).crop(0, menu, FIELD_W, FIELD_H)),
                lambda f: f.data == want.data, REACT)
            check('Start shows the packaged level 1, drawn from the packaged '
                  'pictures', ok, describe(field.differences(want)))

            key(win, 'ctrl+q')
            try:
                code = proc.wait(timeout=REACT)
            except subprocess.TimeoutExpired:
                code = None
            check('Ctrl+Q ends the program', code == 0,
                  'still running' if code is None else 'status %d' % code)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    if failed:
        with open(log, 'rb') as f:
            out = f.read().decode(errors='replace').strip()
        if out:
            print('-- the program printed:\n' + out)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
