# SPDX-License-Identifier: GPL-3.0-or-later
"""The measuring half of sound.sh: sound.py PROGRAM WORK ROUNDS."""

import os
import statistics
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '..', 'tests', 'e2e'))
from pulse import Recording, Server, read_log  # noqa: E402

# An effect is timed only when it starts alone: nothing asked for in the
# 250 ms before it, so the sound found is its own.
ALONE = 0.25  # s
WINDOW = 0.2  # s after the step in which its sound must begin
CLOCK = 0.01  # s the recorder's clock may be early


def run(program, work, server, sound, n):
    folder = os.path.join(work, '%s.%d' % ('on' if sound else 'off', n))
    config = os.path.join(folder, 'config', 'cihlobij')
    os.makedirs(config)
    with open(os.path.join(config, 'cihlobij.conf'), 'w') as f:
        f.write('[zvuk]\nzapnuto=%s\n' % ('true' if sound else 'false'))
    log = os.path.join(folder, 'effects')
    env = dict(server.env, XDG_CONFIG_HOME=os.path.join(folder, 'config'),
               XDG_DATA_HOME=os.path.join(folder, 'data'),
               CIHLOBIJ_LADENI_ZVUKU=log)
    rec = Recording(server)
    out = subprocess.run([program], env=env, capture_output=True, text=True,
                         check=True).stdout
    rec.stop()
    figures = dict(line.split(None, 1) for line in out.splitlines())
    latencies = []
    if sound:
        effects = read_log(log)
        for i, (t, _) in enumerate(effects):
            if i and t - effects[i - 1][0] < ALONE:
                continue
            if rec.loudest(t - ALONE, t - CLOCK) > 300:
                continue  # the last one still sounding
            onset = rec.onset(t - CLOCK, t + WINDOW)
            latencies.append(None if onset is None else onset - t)
    return (float(figures['cpu_hra']), float(figures['cpu_pred_hrou_s']),
            latencies)


def main():
    program, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    server = Server(os.path.join(work, 'pulse'))
    cpu = {True: [], False: []}
    before = {True: [], False: []}
    latencies = []
    try:
        for n in range(rounds):
            for sound in ((True, False) if n % 2 else (False, True)):
                c, b, lat = run(program, work, server, sound, n)
                cpu[sound].append(c)
                before[sound].append(b)
                latencies += lat
                print('round %d sound %s: cpu %.4f s/s' %
                      (n + 1, 'on' if sound else 'off', c), file=sys.stderr)
    finally:
        server.stop()
    heard = sorted(x * 1000 for x in latencies if x is not None)
    lost = sum(1 for x in latencies if x is None)
    if heard:
        p95 = heard[min(len(heard) - 1, int(0.95 * len(heard)))]
        print('latency: %d effects timed, %d not heard within %d ms; '
              'median %.1f ms, 95th percentile %.1f ms, max %.1f ms'
              % (len(latencies), lost, WINDOW * 1000,
                 statistics.median(heard), p95, heard[-1]))
    on, off = statistics.median(cpu[True]), statistics.median(cpu[False])
    print('play CPU (s/s, medians of %d): sound on %.4f, off %.4f, '
          'difference %.2f %% of a core' % (rounds, on, off, (on - off) * 100))
    on, off = statistics.median(before[True]), statistics.median(before[False])
    print('CPU from the first frame to play (loading and opening the output, '
          'medians): sound on %.1f ms, off %.1f ms' % (on * 1e3, off * 1e3))


if __name__ == '__main__':
    main()
