#!/usr/bin/env bash
# End-to-end suite: runs the built program in a private X server on a copy
# of its folder, drives it with the pointer and keys, and checks the screen
# and the level files it writes.
# Usage: tests/e2e/run.sh BIN_DIR   (the folder holding cihlobij, images/, maps/)
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BIN_DIR" >&2
  exit 2
fi
bin=$(cd "$1" && pwd) || exit 2
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/cihlobij-e2e.XXXXXX")
keep=0
# shellcheck disable=SC2317  # called by the trap
finish() {
  e2e_stop_x
  if ((keep)); then
    echo "kept for a look: $work"
  else
    rm -rf "$work"
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM

e2e_env "$work"
e2e_copy "$bin" "$work/program" || exit 1
e2e_start_x "$work/xvfb.log" || exit 1
echo "== end-to-end tests on display $DISPLAY"

timeout 300 python3 -B "$e2e_dir/suite.py" "$work/program" "$work"
status=$?
if ((status == 124)); then
  echo "the suite ran out of time"
fi
((status == 0)) || keep=1
exit "$status"
