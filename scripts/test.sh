#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, checks that the files the
# change touched compile on their own and that the program's batches holding them build at -O2
# and -O3 (scripts/changed-files.sh says what the change is: on main, as in CI, the last commit
# or merge), and runs the whole test suite in parallel.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
# The format check runs beside the build (at first beside CMake's configuring, which keeps one
# core); a file that is not formatted fails the run before any test.
bash "$here/scripts/check-format.sh" &
format=$!
bash "$here/scripts/build.sh"
wait "$format"
jobs="$(nproc)"
DARVELLO_CHECK_JOBS="$jobs" bash "$here/scripts/check-standalone.sh"
bash "$here/scripts/check-optimised.sh" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 300
