#!/usr/bin/env bash
# Pictures of the game in play and of the editor for the documentation,
# taken on the shipped levels in a private X server.
# Usage: tests/e2e/screenshots.sh [BIN_DIR [OUT_DIR]]   (build/bin, docs)
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(cd "${1:-build/bin}" && pwd)
out=$(mkdir -p "${2:-docs}" && cd "${2:-docs}" && pwd)
# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/cihlobij-shots.XXXXXX")
trap 'e2e_stop_x; rm -rf "$work"' EXIT

e2e_env "$work"
e2e_copy "$bin" "$work/program"
# The real data, whatever a test may have left beside the build: the pictures
# from the repository, only the levels built from data/levels.
rm -rf "$work/program/images" "$work/program/maps"
cp -R data/images "$work/program/"
mkdir "$work/program/maps"
for txt in data/levels/level_*.txt; do
  cp "$bin/maps/$(basename "$txt" .txt).map" "$work/program/maps/"
done
e2e_start_x "$work/xvfb.log"
timeout 120 python3 -B tests/e2e/shots.py "$work/program" "$out"
