#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs the whole test
# suite in parallel.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/check-format.sh"
bash "$here/scripts/build.sh"
jobs="$(nproc)"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
