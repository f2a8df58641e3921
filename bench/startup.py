# SPDX-License-Identifier: GPL-3.0-or-later
"""Times programs' start-up in the X server of DISPLAY (startup.sh starts one):
from exec to the first MapNotify of the program's window, and to the first
drawing into that window that leaves its image not one flat colour (the X
DAMAGE extension reports each drawing at once, where polling the image would
lag and load the machine). Each run also notes the CPU time (all threads) and
the page faults the program had taken when its window was mapped, figures that
load on the machine disturbs far less than wall-clock time. (Not when its first
frame was drawn: by the time that is seen, a program may already be busy with
what it left for after that frame.)

Usage: startup.py ROUNDS NAME=COMMAND... (a COMMAND is split on spaces).
Round 0 warms the file cache and is not counted; in later rounds the programs
take turns going first. Each run waits (up to half a minute) until the machine has
been nearly idle for a moment. Prints one line per run, then a table of
medians.

startup.py --callgrind DIR NAME=COMMAND... runs each program once under
valgrind's callgrind and has it write DIR/NAME.callgrind, the instructions
counted from exec to the first frame: a figure load does not move."""

import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

TIMEOUT = 10.0  # s a run may take to show its first frame
QUIET = 0.10  # share of the machine's CPU others may use just before a run
QUIET_WAIT = 30.0  # s to wait for that at most; then the run goes ahead


def busy(seconds=0.3):
    """Share of all CPUs' time spent working (by anyone) over `seconds`."""
    def sample():
        with open("/proc/stat") as f:
            v = [int(x) for x in f.readline().split()[1:]]
        return sum(v), v[3] + v[4]  # all, idle + iowait
    total0, idle0 = sample()
    time.sleep(seconds)
    total1, idle1 = sample()
    return 1 - (idle1 - idle0) / max(1, total1 - total0)


def wait_quiet():
    """Waits until the machine is nearly idle: other work on it (builds)
    would time itself into the figures. Returns whether it got there."""
    end = time.monotonic() + QUIET_WAIT
    while time.monotonic() < end:
        if busy() <= QUIET:
            return True
    return False


def cpu_ms(pid):
    """CPU time of every thread of pid so far, in ms (schedstat is in ns)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as f:
            total += int(f.read().split()[0])
    return total / 1e6


def faults(pid):
    """Minor and major page faults of pid so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[7]) + int(fields[9])


def flat(data):
    return data == data[:4] * (len(data) // 4)


def one_run(d, command, timeout=TIMEOUT):
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    while d.pending_events():
        d.next_event()

    t0 = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    end = t0 + timeout
    window = None
    t_map = t_frame = None
    try:
        while t_frame is None and time.monotonic() < end:
            select.select([d], [], [], 0.05)
            while t_frame is None and d.pending_events():
                e = d.next_event()
                now = time.monotonic()
                if e.type == X.CreateNotify and not e.override:
                    # Watched from its creation, so no drawing is missed. The
                    # server drops the watch with the window.
                    e.window.damage_create(damage.DamageReportNonEmpty)
                elif (e.type == X.MapNotify and not e.override and
                      window is None):
                    t_map = now
                    cpu, faulted = cpu_ms(program.pid), faults(program.pid)
                    window = e.window
                    g = window.get_geometry()
                elif (e.type == d.extension_event.DamageNotify and
                      window is not None and e.drawable.id == window.id):
                    # Taken once all drawing so far is acknowledged: later
                    # drawing reports again.
                    d.damage_subtract(e.damage)
                    image = window.get_image(0, 0, g.width, g.height,
                                             X.ZPixmap, 0xFFFFFFFF)
                    if not flat(image.data):
                        t_frame = now
        if t_frame is None:
            raise RuntimeError(f"{command[0]}: no frame drawn")
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    return {"map": (t_map - t0) * 1000, "frame": (t_frame - t0) * 1000,
            "cpu": cpu, "faults": faulted, "size": f"{g.width}x{g.height}"}


def cell(values, digits):
    return (f"{statistics.median(values):.{digits}f} "
            f"({min(values):.{digits}f}–{max(values):.{digits}f})")


def callgrind(d, folder, programs):
    for name, command in programs:
        out = os.path.join(folder, name + ".callgrind")
        # Qt's widgets paint and flush a frame in this one function: the
        # first time it returns, the first frame is out.
        one_run(d, ["valgrind", "--tool=callgrind", "--dump-instr=no",
                    "--dump-after=QWidgetRepaintManager::paintAndFlush*",
                    f"--callgrind-out-file={out}.%p"] + command.split(),
                timeout=120)
        parts = sorted(f for f in os.listdir(folder)
                       if f.startswith(name + ".callgrind."))
        for f in parts:
            path = os.path.join(folder, f)
            if f.endswith(".1") and not os.path.exists(out):
                os.replace(path, out)
            else:
                os.remove(path)
        total = subprocess.run(["callgrind_annotate", out],
                               stdout=subprocess.PIPE, text=True).stdout
        for line in total.splitlines():
            if "PROGRAM TOTALS" in line:
                print(f"{name}: {line.split()[0]} instructions to the first "
                      f"frame ({out})")


def main():
    d = display.Display()
    # The server takes no other request of the extension before this one.
    d.damage_query_version()
    if sys.argv[1] == "--callgrind":
        callgrind(d, sys.argv[2],
                  [a.split("=", 1) for a in sys.argv[3:]])
        return
    rounds = int(sys.argv[1])
    programs = [a.split("=", 1) for a in sys.argv[2:]]
    runs = {name: [] for name, _ in programs}
    for r in range(rounds + 1):
        order = programs if r % 2 == 0 else programs[::-1]
        for name, command in order:
            quiet = wait_quiet()
            result = one_run(d, command.split())
            result["quiet"] = quiet
            print(f"round {r} {name}: mapped {result['map']:.1f} ms, "
                  f"first frame {result['frame']:.1f} ms, "
                  f"CPU to map {result['cpu']:.1f} ms, "
                  f"{result['faults']} page faults, {result['size']}"
                  + ("" if quiet else ", machine busy"),
                  file=sys.stderr, flush=True)
            if r > 0:
                runs[name].append(result)

    busy_runs = sum(not x["quiet"] for v in runs.values() for x in v)
    print(f"\nmedians of {rounds} rounds (min–max); times in ms; "
          f"{busy_runs} runs started on a busy machine")
    columns = (("mapped", "map", 1), ("first frame", "frame", 1),
               ("CPU to map", "cpu", 1), ("page faults to map", "faults", 0))
    print(f"{'program':<12}" + "".join(f"{h:>22}" for h, _, _ in columns))
    for name, results in runs.items():
        print(f"{name:<12}" + "".join(
            f"{cell([x[key] for x in results], digits):>22}"
            for _, key, digits in columns))


if __name__ == "__main__":
    main()
