#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (the level, best-scores, settings and record readers) with
# clang into build-fuzz/ and runs them through ctest: the level and scores
# readers for the given seconds each (60 unless told), the settings reader for
# a third of them. New inputs stay in the build tree, so the committed corpora
# stay small; a failing input is kept in build-fuzz/tests/fuzz/nalezy-*/ and the
# script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
sekund="${1:-60}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIHLOBIJ_FUZZ=ON -DCIHLOBIJ_TESTS=OFF \
  -DCIHLOBIJ_FUZZ_SEKUND="$sekund" >/dev/null
cmake --build build-fuzz -j2 --target cihlobij_fuzz_level cihlobij_fuzz_skore \
  cihlobij_fuzz_nastaveni cihlobij_fuzz_zaznam
ctest --test-dir build-fuzz -L fuzz --output-on-failure
