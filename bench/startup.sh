#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and the bare Qt reference into build-bench/ and times their
# start-up in a private Xvfb with no window manager and no session bus,
# ROUNDS times (20) after a warm-up round, interleaved (bench/startup.py says
# what is timed). More programs to time alongside may be given as NAME=COMMAND
# arguments. SESSION_BUS=1 gives the programs a session bus of their own, as a
# desktop would.
#   bench/startup.sh --callgrind DIR [NAME=COMMAND...]   instructions to the
#   first frame instead
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh

cmake -S . -B build-bench -G Ninja -DCIHLOBIJ_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target cihlobij cihlobij_start_reference \
  cihlobij_data >/dev/null
bin=$PWD/build-bench/bin

# Debian's python3-xlib is for Debian's python3, which may not be first on PATH.
python=python3
$python -c 'import Xlib' 2>/dev/null || python=/usr/bin/python3

work=$(mktemp -d)
cleanup() {
  e2e_stop_x
  rm -rf "$work"
}
trap cleanup EXIT

e2e_env "$work/runtime"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
unset DBUS_SESSION_BUS_ADDRESS
bus=()
[ "${SESSION_BUS:-0}" = 1 ] && bus=(dbus-run-session --)
e2e_start_x "$work/xvfb.log"
echo "Xvfb on $DISPLAY; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "${1:-}" = --callgrind ]; then
  mkdir -p "$2"
  "${bus[@]}" $python -B bench/startup.py --callgrind "$2" \
    "game=$bin/cihlobij" "reference=$bin/cihlobij_start_reference" "${@:3}"
else
  "${bus[@]}" $python -B bench/startup.py "${ROUNDS:-20}" "game=$bin/cihlobij" \
    "reference=$bin/cihlobij_start_reference" "$@"
fi
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
