#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the program alone (no
# tests, no server) into build-play/, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIHLOBIJ_TESTS=OFF -DCIHLOBIJ_SERVER=OFF >/dev/null
cmake --build build-play
exec build-play/bin/cihlobij
