#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The ball's pace under load: the real main window plays for PLAY_S seconds
# (10) under one Xvfb of our own, its ball stepped the old way (one step per
# timer tick) and the new way (the steps due by real time), in three
# conditions: quiet; both cores kept busy by two spinning processes at normal
# priority; the program held up from outside for 8 ms in every 50 ms
# (SIGSTOP/SIGCONT). ROUNDS (3) runs of each, alternating which way goes
# first; prints the median steps per second of real time against the nominal
# rate of the default speed (64: one step per 15.625 ms).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${ROUNDS:-3}
export CIHLOBIJ_HRA_S=${PLAY_S:-10}

cmake -S . -B build-bench -G Ninja -DCIHLOBIJ_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target cihlobij_pace_under_load \
  cihlobij_hold_up cihlobij_data >/dev/null
bin=build-bench/bin

# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh

work=$(mktemp -d)
helpers=() # the spinners and the hold-up of the run under way
cleanup() {
  local status=$?
  ((status == 0)) || cat "$work/stderr" >&2 2>/dev/null || true
  for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; done
  e2e_stop_x
  rm -rf "$work"
}
trap cleanup EXIT

# The player's settings (the ball's speed) of our own, at their defaults.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
e2e_start_x "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

spin() { while :; do :; done; }

# run CONDITION WAY OUT
run() {
  local condition=$1 way=$2 out=$3 game
  helpers=()
  if [ "$condition" = busy ]; then
    spin &
    helpers+=($!)
    spin &
    helpers+=($!)
  fi
  "$bin/cihlobij_pace_under_load" "$way" >"$out" 2>>"$work/stderr" &
  game=$!
  if [ "$condition" = held ]; then
    "$bin/cihlobij_hold_up" "$game" 8 50 &
    helpers+=($!)
  fi
  wait "$game"
  for p in "${helpers[@]}"; do
    kill "$p"
    wait "$p" 2>/dev/null || true
  done
  helpers=()
}

for round in $(seq 1 "$rounds"); do
  for condition in quiet busy held; do
    echo "round $round of $rounds: $condition" >&2
    if ((round % 2)); then ways=(old new); else ways=(new old); fi
    for way in "${ways[@]}"; do
      run "$condition" "$way" "$work/$condition.$way.$round"
    done
  done
done

python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])

def med(condition, way, key):
    vals = []
    for r in range(1, rounds + 1):
        for line in open(f"{work}/{condition}.{way}.{r}"):
            k, v = line.split()
            if k == key:
                vals.append(float(v))
    return statistics.median(vals), min(vals), max(vals)

NOMINAL = med("quiet", "new", "nominalne_s")[0]

names = {"quiet": "quiet", "busy": "both cores busy",
         "held": "held up 8 ms in every 50 ms"}
print(f"nominal: {NOMINAL:.1f} steps a second")
print("| condition | old: steps/s | old: of nominal | new: steps/s "
      "| new: of nominal |")
print("|---|---|---|---|---|")
for c in ("quiet", "busy", "held"):
    cells = []
    for way in ("old", "new"):
        m, lo, hi = med(c, way, "kroku_s")
        cells += [f"{m:.1f} ({lo:.1f}–{hi:.1f})",
                  f"{(m / NOMINAL - 1) * 100:+.1f} %"]
    print(f"| {names[c]} | " + " | ".join(cells) + " |")
print()
for c in ("quiet", "busy", "held"):
    t = [med(c, w, "tiku_s")[0] for w in ("old", "new")]
    print(f"{names[c]}: timer ticks per second, old {t[0]:.1f}, "
          f"new {t[1]:.1f}")
PY
echo "medians of $rounds runs of ${CIHLOBIJ_HRA_S} s each (range in brackets)"
echo "load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
