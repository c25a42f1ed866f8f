#!/usr/bin/env bash
# Configures and builds Darvello in ./build (Ninja, without debug information, ccache when
# present). This is the build the tests and CI use: the program's code is optimised at -O1, which
# keeps a build from scratch quick on a small machine (at -O2 the program's batches take about
# half as long again). The program users run is built by scripts/run.sh in ./build-release at
# -O2. DARVELLO_BUILD_DIR names another folder and DARVELLO_OPTIMISE other flags (both read
# when the folder is first configured); configure a folder of your own with
# -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug to debug. Extra arguments go to the build step.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build}"
optimise="${DARVELLO_OPTIMISE:--O1}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="$optimise -DNDEBUG"
fi
cmake --build "$build" "$@"
