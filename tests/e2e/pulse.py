# SPDX-License-Identifier: GPL-3.0-or-later
"""A sound server of our own for the checks of the game's sound: PulseAudio
with one null output, whose monitor is recorded. Used by zvuk.py and by
bench/sound.py."""

import os
import signal
import struct
import subprocess
import threading
import time

RATE = 44100
SINK = 'ticho'
# A sample louder than this counts as sound: far above dither, far below
# any effect (they peak above 12000 at full volume).
LOUD = 300


class Server:
    """pulseaudio -n with only a null sink and a socket in FOLDER; stopped by
    its process id. `env` is what a client needs to reach it and nothing
    else of the caller's."""

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, mode=0o700, exist_ok=True)
        self.socket = os.path.join(folder, 'native')
        config = os.path.join(folder, 'server.pa')
        with open(config, 'w') as f:
            f.write('load-module module-null-sink sink_name=%s rate=%d\n'
                    'load-module module-native-protocol-unix socket=%s '
                    'auth-anonymous=1\n'
                    'set-default-sink %s\n' % (SINK, RATE, self.socket, SINK))
        self.env = dict(os.environ, PULSE_SERVER='unix:' + self.socket,
                        XDG_RUNTIME_DIR=folder, HOME=folder,
                        PULSE_RUNTIME_PATH=folder)
        self.log = open(os.path.join(folder, 'server.log'), 'wb')
        self.proc = subprocess.Popen(
            ['pulseaudio', '-n', '--daemonize=no', '--exit-idle-time=-1',
             '--use-pid-file=no', '--disallow-exit', '-F', config],
            env=self.env, stdout=self.log, stderr=self.log,
            stdin=subprocess.DEVNULL)
        end = time.monotonic() + 10
        while time.monotonic() < end and self.proc.poll() is None:
            if subprocess.run(['pactl', 'info'], env=self.env,
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.05)
        self.stop()
        raise RuntimeError('the sound server did not start; see %s' %
                           os.path.join(folder, 'server.log'))

    def pause(self, paused):
        """Stops or resumes the server's process: a server that hangs."""
        self.proc.send_signal(signal.SIGSTOP if paused else signal.SIGCONT)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGCONT)
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


class Recording:
    """Records the null sink's monitor, mono at RATE, from now until stop().
    Every block read is stamped with time.monotonic() (the program's steady
    clock), so a sample's time is known to within the recorder's latency."""

    def __init__(self, server):
        self.proc = subprocess.Popen(
            ['parec', '-d', SINK + '.monitor', '--raw', '--format=s16le',
             '--rate=%d' % RATE, '--channels=1', '--latency-msec=5'],
            env=server.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            bufsize=0)
        self.data = bytearray()
        self.marks = []  # (samples read so far, time they arrived)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            block = os.read(fd, 4096)
            if not block:
                break
            now = time.monotonic()
            self.data += block
            self.marks.append((len(self.data) // 2, now))

    def stop(self):
        self.proc.terminate()
        self.proc.wait()
        self.thread.join()
        n = len(self.data) // 2
        self.samples = struct.unpack('<%dh' % n, bytes(self.data[:2 * n]))

    def time_of(self, n):
        """When sample n reached the monitor: the earliest time any block
        holding it or a later one could have, as blocks only arrive late."""
        return min(t - (count - n) / RATE
                   for count, t in self.marks if count >= n)

    def sample_at(self, t):
        """The index of the sample that reached the monitor at time t."""
        first = self.time_of(0)
        return max(0, int((t - first) * RATE))

    def onset(self, start, end):
        """The time of the first loud sample between two times, or None."""
        a, b = self.sample_at(start), self.sample_at(end)
        for i in range(a, min(b, len(self.samples))):
            if abs(self.samples[i]) > LOUD:
                return self.time_of(i)
        return None

    def loudest(self, start, end):
        a, b = self.sample_at(start), self.sample_at(end)
        part = self.samples[a:b]
        return max((abs(v) for v in part), default=0)


def read_log(path):
    """The program's effect times (CIHLOBIJ_LADENI_ZVUKU): [(time, effect)]."""
    out = []
    with open(path) as f:
        for line in f:
            t, e = line.split()
            out.append((float(t), int(e)))
    return out
