#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the level and score server
# (no tests) into build-server/, and starts it with the given arguments: with
# none, on 127.0.0.1:8417 from a SQLite file of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-server -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIHLOBIJ_TESTS=OFF >/dev/null
cmake --build build-server --target cihlobij-server cihlobij_data
exec build-server/bin/cihlobij-server "$@"
