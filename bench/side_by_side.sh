#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks into build-bench/ and runs the real game under load and
# the bare reference program one after the other under one Xvfb of our own,
# ROUNDS times (5) after a warm-up round, then prints the medians side by side.
# PLAY_S (10) and REST_S (5) set the seconds of play and of rest per run.
# BEFORE=DIR runs that folder's cihlobij_game_under_load (another build of the
# game, say the one before a change) in the same rounds, in a column of its
# own.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${ROUNDS:-5}
export CIHLOBIJ_HRA_S=${PLAY_S:-10}
export CIHLOBIJ_KLID_S=${REST_S:-5}

cmake -S . -B build-bench -G Ninja -DCIHLOBIJ_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target cihlobij_game_under_load \
  cihlobij_reference cihlobij_data >/dev/null
bin=build-bench/bin

# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh

work=$(mktemp -d)
cleanup() {
  local status=$?
  # The programs' own messages matter only when something failed.
  ((status == 0)) || cat "$work/stderr" >&2 2>/dev/null || true
  e2e_stop_x
  rm -rf "$work"
}
trap cleanup EXIT
# Settings of our own: the ball at its normal speed, whatever the user chose.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

e2e_start_x "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb CIHLOBIJ_XVFB_PID=$xvfb_pid
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Xvfb on $DISPLAY" >&2

# The launching shell's clock just before exec is the program's start.
run() {
  local out=$1
  shift
  (
    export CIHLOBIJ_T0=$EPOCHREALTIME
    exec "$@"
  ) >"$out" 2>>"$work/stderr"
}

# The reference takes the game's window size, which the warm-up round tells;
# later rounds alternate which program goes first.
game() { run "$work/game.$1" "$bin/cihlobij_game_under_load"; }
reference() { run "$work/reference.$1" "$bin/cihlobij_reference" "$size"; }
before() {
  [ -z "${BEFORE:-}" ] || run "$work/before.$1" "$BEFORE/cihlobij_game_under_load"
}
echo "round 0 of $rounds (warm-up)" >&2
game 0
size=$(awk '$1 == "okno" { print $2 }' "$work/game.0")
reference 0
for round in $(seq 1 "$rounds"); do
  echo "round $round of $rounds" >&2
  if ((round % 2)); then
    reference "$round"
    before "$round"
    game "$round"
  else
    game "$round"
    before "$round"
    reference "$round"
  fi
done

python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])

def read(name):
    runs = []
    for r in range(1, rounds + 1):
        d = {}
        for line in open(f"{work}/{name}.{r}"):
            k, v = line.split(None, 1)
            try:
                d[k] = float(v)
            except ValueError:
                d[k] = v.strip()
        # Where the start-up goes, phase by phase.
        if "start_ms" in d and "t_show_ms" in d:
            d["f_aplikace"] = d["t_aplikace_ms"] - d["t_main_ms"]
            d["f_okno"] = d["t_okno_ms"] - d["t_aplikace_ms"]
            d["f_zobrazeni"] = d["start_ms"] - d["t_okno_ms"]
        runs.append(d)
    return runs

import os
game, ref = read("game"), read("reference")
before = read("before") if os.path.exists(f"{work}/before.1") else None

def med(runs, key, scale=1.0):
    vals = [r[key] * scale for r in runs if key in r]
    return statistics.median(vals) if vals else None

def fmt(v, digits):
    return "-" if v is None else f"{v:.{digits}f}"

rows = []
def row(what, key, digits, target, check, scale=1.0, ref_too=True):
    g = med(game, key, scale)
    r = med(ref, key, scale) if ref_too else None
    ratio = g / r if g is not None and r else None
    ok = check(g, r, ratio)
    b = [fmt(med(before, key, scale), digits)] if before else []
    rows.append((what, fmt(g, digits), *b, fmt(r, digits),
                 fmt(ratio, 2) if ratio is not None else "-", target,
                 "" if ok is None else ("ok" if ok else "MISSED")))

row("start-up to window shown (ms)", "start_ms", 1, "<= 1.1x ref",
    lambda g, r, q: q <= 1.1)
info = lambda *a: None
row("  process start to main (ms)", "t_main_ms", 1, "", info)
row("  QApplication created (ms)", "f_aplikace", 1, "", info)
row("  window built (ms)", "f_okno", 1, "", info)
row("  show() to first paint done (ms)", "f_zobrazeni", 1, "", info)
row("CPU in play (s per s)", "cpu_hra", 4, "<= 1.25x ref",
    lambda g, r, q: q <= 1.25)
row("  of which in the kernel (s per s)", "cpu_hra_sys", 4, "", info)
row("  X server CPU in play (s per s)", "cpu_x_hra", 4, "", info)
row("  paint events per s of play", "malovani_hra_s", 0, "", info)
row("CPU at rest (% of a core)", "cpu_klid", 3, "< 0.5 %",
    lambda g, r, q: g < 0.5, scale=100)
row("  paint events at rest", "malovani_klid", 0, "0", lambda g, r, q: g == 0)
row("tick interval median (ms)", "tik_median_ms", 3, "5 ms +- 5 %",
    lambda g, r, q: abs(g - 5) <= 0.25)
row("tick interval 99th percentile (ms)", "tik_p99_ms", 3, "< 7 ms",
    lambda g, r, q: g < 7)
row("  tick interval max (ms)", "tik_max_ms", 3, "", info)
row("  ticks counted", "tiku", 0, "", info)
row("peak resident memory (MB)", "vmhwm_kb", 1, "<= 1.3x ref",
    lambda g, r, q: q <= 1.3, scale=1 / 1024)
row("  peak resident when first shown (MB)", "start_vmhwm_kb", 1, "", info,
    scale=1 / 1024)
row("  resident anonymous at the end (MB)", "rss_anon_kb", 1, "", info,
    scale=1 / 1024)
row("  resident file-backed at the end (MB)", "rss_file_kb", 1, "", info,
    scale=1 / 1024)
row("level load, a new game on level 11 (ms)", "level_ms", 2, "< 16 ms",
    lambda g, r, q: g < 16, ref_too=False)
row("  level load and its repaint (ms)", "level_kresleni_ms", 2, "",
    info, ref_too=False)

heads = ("figure (median of %d runs)" % rounds, "game",
         *(["before"] if before else []), "reference", "ratio", "target", "")
widths = [max(len(str(x[i])) for x in rows + [heads])
          for i in range(len(heads))]
for i, line in enumerate([heads] + rows):
    print("  ".join(str(c).ljust(w) if j == 0 else str(c).rjust(w)
                    for j, (c, w) in enumerate(zip(line, widths))).rstrip())
    if i == 0:
        print("  ".join("-" * w for w in widths))
print(f"\nwindow {game[0].get('okno')}; balls/levels resumed during play: "
      f"{[int(g.get('obnoveni', 0)) for g in game]}")
PY
echo "load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
