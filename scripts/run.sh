#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) optimised at -O2 in ./build-release
# (or DARVELLO_BUILD_DIR) and starts Darvello. Arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build-release}"
bash "$here/scripts/install-deps.sh"
DARVELLO_BUILD_DIR="$build" DARVELLO_OPTIMISE=-O2 bash "$here/scripts/build.sh" --target darvello
exec "$build/darvello" "$@"
