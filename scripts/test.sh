#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test, by label.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh

echo "== unit tests"
ctest --test-dir build -L unit -j2 --output-on-failure

# The rules again on their own, configured with no Qt at all: only a
# compiler and GoogleTest.
echo "== the rules alone, without Qt"
cmake -S rules -B build-rules -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-rules -j2
ctest --test-dir build-rules --output-on-failure

echo "== slow tests (long autoplay)"
ctest --test-dir build -L slow -j2 --output-on-failure

echo "== fuzzing the level, best-scores, settings and record readers"
scripts/fuzz.sh 20

# Everything again with AddressSanitizer and UBSan (optimised: on two cores the
# longer build is paid back by the faster autoplay tests). Any report fails
# the test that made it.
echo "== unit and slow tests under AddressSanitizer and UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIHLOBIJ_SANITIZE=ON >/dev/null
cmake --build build-asan -j2
ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir build-asan -L 'unit|slow' -j2 --output-on-failure

echo "== end-to-end tests in a private X server"
ctest --test-dir build -L e2e --output-on-failure

echo "== the Debian package"
timeout 900 tests/package/check.sh
