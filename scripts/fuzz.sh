#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the sanitizers (build/fuzz) and runs each
# for a chosen time, on all cores or on -j N of them: the targets side by side, each with its
# share of the worker processes, over a working corpus that starts from the committed seeds
# (fuzz/corpus/<target>). Findings (crash-*, timeout-*, leak-*, oom-*) land in
# build/fuzz/findings/<target>/; at the end each target's executions are listed.
# Usage: fuzz.sh [-j jobs] <seconds per target> [target...]   (default: every target)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "-j" ]; then
  jobs=${2:?number of jobs}
  shift 2
fi
seconds=${1:?seconds per target}
shift
"$here/scripts/deps.sh" build fuzz

build=$here/build/fuzz
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZIRU_FUZZ=ON -DZIRU_TESTS=OFF -DZIRU_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$here"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
# The targets write their files in a directory of their own: in memory that costs no disk syncs.
scratch=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
side_by_side=$(( ${#targets[@]} < jobs ? ${#targets[@]} : jobs ))
workers=$(( jobs / side_by_side ))

run() {  # target
  local t=$1 dir=$build/run/$1
  mkdir -p "$dir" "$build/corpus/$t" "$build/findings/$t"
  rm -f "$dir"/fuzz-*.log
  (cd "$dir" && TMPDIR=$scratch "$build/bin/fuzz_$t" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "$here/fuzz/corpus/$t" \
      >"$dir/driver.log" 2>&1 || true)
}

for ((i = 0; i < ${#targets[@]}; i += side_by_side)); do
  for t in "${targets[@]:i:side_by_side}"; do run "$t" & done
  wait
done

status=0
for t in "${targets[@]}"; do
  executions=$(cat "$build/run/$t"/fuzz-*.log 2>/dev/null |
    awk '/stat::number_of_executed_units/ { n += $2 } END { print n + 0 }')
  findings=$(find "$build/findings/$t" -type f | wc -l)
  printf '%-16s %12d executions  %d findings\n' "$t" "$executions" "$findings"
  [ "$findings" -eq 0 ] || status=1
done
exit "$status"
