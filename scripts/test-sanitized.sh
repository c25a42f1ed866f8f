#!/usr/bin/env bash
# Builds the core and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own
# (build-sanitize/, or DARVELLO_SANITIZE_BUILD_DIR) and runs the core tests, and
# the Qt test programs of the windows (test_<area>_ui, among them test_platform_ui of the
# readers that Qt does the reading for), offscreen. The web pages' program (test_cloud_ui) runs
# without the check of the size a block is given back with: Qt WebEngine's own code fails it.
# A memory error or undefined behaviour stops the test program that meets
# it, so the run passes only when none is found. Too slow for every CI run on two cores: run it before a
# change to the file readers and writers is merged.
#
# --thread (first argument) builds with ThreadSanitizer instead, at -O1 -g, in build-tsan/ (or
# DARVELLO_TSAN_BUILD_DIR): a data race or a lock taken in a wrong order stops the program.
# The reads that use a second thread (the check of a file of a megabyte or more, the copy of the
# design in hand while File > Open checks the file) are what it is for: it runs test_platform and
# test_storage (less three tests that bound time and memory) and the benchmark of the Open
# command for three runs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${DARVELLO_JOBS:-3}"
thread=0
if [ "${1:-}" = "--thread" ]; then
  thread=1
  shift
fi
if [ "$thread" = 1 ]; then
  build="${DARVELLO_TSAN_BUILD_DIR:-$here/build-tsan}"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g -DNDEBUG" -DDARVELLO_SANITIZE_THREAD=ON
  fi
else
  build="${DARVELLO_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DDARVELLO_SANITIZE=ON
  fi
fi
targets=(starter_content)
if [ "$thread" = 1 ]; then
  # The programs whose reads use a second thread: the store's tests, the design commands' and
  # the design files' (the Open command's scenario of the benchmarks runs too).
  targets+=(test_platform test_storage)
else
  for dir in "$here"/tests/*/; do
    name="$(basename "$dir")"
    case "$name" in data | testing) continue ;; esac
    if (cd "$dir" && find . -name '*.cpp' -not -path '*/windows/*' -not -path '*/qt/*') | grep -q .; then
      targets+=("test_$name")
    fi
  done
  for dir in "$here"/tests/*/; do
    name="$(basename "$dir")"
    if (cd "$dir" && find . -name '*.cpp' \( -path '*/windows/*' -o -path '*/qt/*' \)) | grep -q .; then
      targets+=("test_${name}_ui")
    fi
  done
  if find "$here"/tests -path '*/webengine/*.cpp' | grep -q .; then targets+=(test_cloud_ui); fi
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
if [ "$thread" = 1 ]; then
  cmake --build "$build" -j "$jobs" --target bench_core
  # The tests that bound a read's time or the process's memory: the sanitizer makes every read
  # several times slower and keeps shadow memory of its own, so their bounds say nothing here.
  set -- "--gtest_filter=-CadHostileTest.NestedBlockArraysStopAtTheLimitWithAMessage:DamagedFilesTest.ASymbolLibraryOfTooManySymbolsIsRefusedInBounds:OpenPlotFileTest.CountsThatClaimMoreThanTheFileHoldsCostNoTimeOrMemory" "$@"
fi
cd "$build"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=offscreen
# Each test program on its own, up to $jobs at a time; its output goes to
# sanitize-logs/<program>.log. Extra arguments go to every program (for
# example --gtest_filter=Keyed*). A program whose every chosen test skipped exits with 77
# (tests/testing/test_main.cpp).
mkdir -p sanitize-logs
printf '%s\n' "${targets[@]:1}" |
  xargs -P "$jobs" -I{} sh -c 'if [ {} = test_cloud_ui ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0"; fi; ./{} --gtest_brief=1 "$@" > sanitize-logs/{}.log 2>&1; rc=$?; if [ $rc -eq 0 ]; then echo "passed {}"; elif [ $rc -eq 77 ]; then echo "skipped {}"; else echo "FAILED {} (see sanitize-logs/{}.log)"; fi' sh "$@" |
  tee sanitize-logs/summary.txt
if [ "$thread" = 1 ]; then
  # A few runs of the Open command against a large design, as the benchmark makes them.
  if ./bench_core --benchmark_filter=BM_OpenCommandAgainstReaderAndGetline \
    --benchmark_min_time=0.01 --benchmark_repetitions=3 > sanitize-logs/bench_core.log 2>&1; then
    echo "passed bench_core" | tee -a sanitize-logs/summary.txt
  else
    echo "FAILED bench_core (see sanitize-logs/bench_core.log)" | tee -a sanitize-logs/summary.txt
  fi
fi
! grep -q FAILED sanitize-logs/summary.txt
