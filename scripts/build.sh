#!/usr/bin/env bash
# Configures and builds Darvello in ./build (Ninja, optimised without debug
# information so that a clean build stays quick on a small machine; ccache
# when present). Configure a build folder of your own with
# -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug to debug. Extra arguments go to
# the build step.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
fi
cmake --build "$build" "$@"
