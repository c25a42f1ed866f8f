#!/usr/bin/env bash
# Builds the core and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own
# (build-sanitize/, or DARVELLO_SANITIZE_BUILD_DIR) and runs the core tests, and
# the Qt test program of the readers that Qt does the reading for (the CAD
# import's SVG drawings, test_platform_ui), offscreen.
# A memory error or undefined behaviour stops the test program that meets
# it, so the run passes only when none is found. Too slow for every CI run on two cores: run it before a
# change to the file readers and writers is merged.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${DARVELLO_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
jobs="${DARVELLO_JOBS:-3}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DDARVELLO_SANITIZE=ON
fi
targets=(starter_content)
for dir in "$here"/tests/*/; do
  name="$(basename "$dir")"
  case "$name" in data | testing) continue ;; esac
  if find "$dir" -name '*.cpp' -not -path '*/windows/*' -not -path '*/qt/*' | grep -q .; then
    targets+=("test_$name")
  fi
done
targets+=(test_platform_ui)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
cd "$build"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=offscreen
# Each test program on its own, up to $jobs at a time; its output goes to
# sanitize-logs/<program>.log. Extra arguments go to every program (for
# example --gtest_filter=Keyed*). A program whose every chosen test skipped exits with 77
# (tests/testing/test_main.cpp).
mkdir -p sanitize-logs
printf '%s\n' "${targets[@]:1}" |
  xargs -P "$jobs" -I{} sh -c './{} --gtest_brief=1 "$@" > sanitize-logs/{}.log 2>&1; rc=$?; if [ $rc -eq 0 ]; then echo "passed {}"; elif [ $rc -eq 77 ]; then echo "skipped {}"; else echo "FAILED {} (see sanitize-logs/{}.log)"; fi' sh "$@" |
  tee sanitize-logs/summary.txt
! grep -q FAILED sanitize-logs/summary.txt
