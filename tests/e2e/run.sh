#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end suite: runs the built program in a private X server on a copy
# of its folder, drives it with the pointer and keys, and checks the screen
# and the files it writes; then how games end and where the player's files
# go, an installed copy run by an ordinary user among them; last the
# language the system asks for.
# Usage: tests/e2e/run.sh BIN_DIR [BUILD_DIR]
#   BIN_DIR: the folder holding cihlobij, images/, maps/, translations/
#   BUILD_DIR: the build to install from (BIN_DIR/.. unless given)
set -uo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BIN_DIR [BUILD_DIR]" >&2
  exit 2
fi
bin=$(cd "$1" && pwd) || exit 2
build=$(cd "${2:-$1/..}" && pwd) || exit 2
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

status=0
for suite in "suite.py $work/program $work" \
  "soubory.py $work/program $build $work" "zvuk.py $work/program $work" \
  "jazyky.py $work/program $work"; do
  # shellcheck disable=SC2086  # the words are the command
  timeout 300 python3 -B "$e2e_dir"/$suite
  code=$?
  if ((code == 124)); then
    echo "${suite%% *} ran out of time"
  fi
  ((code == 0)) || status=1
done
((status == 0)) || keep=1
exit "$status"
