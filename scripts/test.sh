#!/usr/bin/env bash
# Installs what is missing, builds and runs all tests: once in a normal build, once more in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
"$here/scripts/deps.sh" build test

# The options are given each time: scripts/run.sh builds the same folder without tests.
"$here/scripts/build.sh" release -DZIRU_TESTS=ON -DZIRU_BENCH=ON
(cd "$here/build/release" && ctest --output-on-failure -j "$jobs")

"$here/scripts/build.sh" sanitize -DZIRU_SANITIZE=ON -DZIRU_TESTS=ON -DZIRU_BENCH=OFF
(cd "$here/build/sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")
