#!/usr/bin/env bash
# Builds the level reader's fuzz target with clang into build-fuzz/ and runs it
# for the given seconds (60 unless told) on a copy of tests/fuzz/corpus/, so
# the committed corpus stays small. A failing input is kept in
# build-fuzz/nalezy/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
sekund="${1:-60}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCIHLOBIJ_FUZZ=ON -DCIHLOBIJ_TESTS=OFF \
  >/dev/null
cmake --build build-fuzz -j2 --target cihlobij_fuzz_level

korpus="$(mktemp -d)"
trap 'rm -rf "$korpus"' EXIT
cp tests/fuzz/corpus/* "$korpus"/
mkdir -p build-fuzz/nalezy

# The fuzzer's progress goes to a log: the whole of it is shown on a failure,
# only the closing figures otherwise.
echo "== fuzzing the level reader for ${sekund} s"
zaznam=build-fuzz/fuzz.log
if ! ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  build-fuzz/bin/cihlobij_fuzz_level -max_total_time="$sekund" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/nalezy/ "$korpus" \
  >"$zaznam" 2>&1; then
  cat "$zaznam"
  exit 1
fi
grep -E '^(Done|stat::)' "$zaznam"
