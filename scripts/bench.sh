#!/usr/bin/env bash
# Builds the benchmark programs (the ordinary build leaves them out) and runs them. Arguments go
# to both programs, e.g. --benchmark_filter=Redraw; measure on a quiet machine, or pin the run to
# one core with taskset.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" --target bench_core bench_qt
"$build/bench_core" "$@"
"$build/bench_qt" "$@"
