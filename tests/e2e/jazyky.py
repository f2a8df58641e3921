# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's language in a real window: started with LANG for Czech, for
English and for the C locale, the Lives caption beside the field differs
between each two. Run by run.sh: jazyky.py PROGRAM_DIR WORK_DIR."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keeps the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xkit import client, named, wait_for  # noqa: E402

START_UP = 15  # s for the program to show its window
STILL = 0.3    # s the caption must stay unchanged to count as drawn
# The Lives caption ("Zivoty:", "Životy:", "Lives:") in the client, with
# room above for the caron; its value starts at x = 851.
CAPTION = (808, 50, 43, 26)


def caption_pixels(program, work, lang):
    """The caption's pixels in a program started with LANG=lang alone."""
    env = dict(os.environ)
    for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES'):
        env.pop(name, None)
    env['LANG'] = lang
    # Data of its own: no unfinished game from another suite asks first.
    for name in ('XDG_CONFIG_HOME', 'XDG_DATA_HOME'):
        env[name] = os.path.join(work, 'jazyk-' + lang, name.lower())
        os.makedirs(env[name], exist_ok=True)
    proc = subprocess.Popen([os.path.join(program, 'cihlobij')], cwd='/',
                            env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL)
    try:
        wins = wait_for(lambda: named('Cihlobij'), START_UP)
        if len(wins) != 1:
            return None
        win = wins[0]
        menu = win.h - 600
        last = None
        deadline = time.monotonic() + START_UP
        while time.monotonic() < deadline:
            shot = client(win).crop(CAPTION[0], CAPTION[1] + menu,
                                    CAPTION[2], CAPTION[3]).data
            if shot == last and len(set(shot)) > 1:
                return shot
            last = shot
            time.sleep(STILL)
        return None
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def main():
    program, work = sys.argv[1], sys.argv[2]
    shots = {lang: caption_pixels(program, work, lang)
             for lang in ('C', 'cs_CZ.UTF-8', 'en_US.UTF-8')}
    failed = 0
    for lang, shot in shots.items():
        if shot is None:
            failed += 1
            print('FAIL  the window with LANG=%s shows its Lives caption'
                  % lang)
    if not failed:
        for a, b in (('C', 'cs_CZ.UTF-8'), ('C', 'en_US.UTF-8'),
                     ('cs_CZ.UTF-8', 'en_US.UTF-8')):
            ok = shots[a] != shots[b]
            failed += not ok
            print('%s  the Lives caption differs between LANG=%s and LANG=%s'
                  % ('PASS' if ok else 'FAIL', a, b))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
