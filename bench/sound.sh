#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound: latency from the step that asks for an effect to its first
# samples at the sound server, and the CPU sound adds to play. Builds the
# game under load (as side_by_side.sh) into build-bench/, starts a PulseAudio
# of its own with a null output (tests/e2e/pulse.py) and a private Xvfb, and
# runs the real window playing with autopilot for PLAY_S seconds (10), ROUNDS
# times (3) with the sound on and as many off, alternating, recording the
# null output. Play starts WAIT_S seconds (2) after the first frame, when the
# output has been loaded and opened: what that costs is told apart, and an
# effect is not timed in a stream's first moments. Needs scripts/setup.sh
# --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${ROUNDS:-3}
export CIHLOBIJ_HRA_S=${PLAY_S:-10} CIHLOBIJ_KLID_S=${REST_S:-2} \
  CIHLOBIJ_PRED_HROU_S=${WAIT_S:-2}

cmake -S . -B build-bench -G Ninja -DCIHLOBIJ_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target cihlobij_game_under_load \
  cihlobij_data >/dev/null

# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh
work=$(mktemp -d)
cleanup() {
  e2e_stop_x
  rm -rf "$work"
}
trap cleanup EXIT
e2e_start_x "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb
python3 -B bench/sound.py build-bench/bin/cihlobij_game_under_load "$work" \
  "$rounds"
