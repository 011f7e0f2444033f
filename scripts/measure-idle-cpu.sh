#!/usr/bin/env bash
# Measures the CPU idle windows cost under Xvfb, all over the same stretch of seconds so that
# the machine's load falls on each alike: the platform probe (which polls for keys like the
# clock loop), each clock module that is built in a working directory of its own (Köln; the
# seconds of the Times and the Stars module run), and, when x11-apps is installed,
# `xclock -update 1` as the desktop's analogue clock with a seconds hand. CPU time is the
# nanoseconds on the CPU of all the process's threads (/proc/PID/task/*/schedstat, first
# field), which the clock ticks of /proc/PID/stat are too coarse for.
# Usage: measure-idle-cpu.sh <build dir> [seconds, default 20]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:?build directory}" && pwd)
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$build" "${2:-20}"
fi
build=$2
seconds=$3
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.0f", ns }'; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$1/status"; }

names=()
mkdir "$work/probe"
(cd "$work/probe" && exec env ZIRU_VIDEO=sdl "$build/bin/platform_probe") &
pids+=($!); names+=("idle window (probe)")
for m in "zeiten Times" "sterne Stars" "menschen People" "wetter Weather"; do
  read -r program name <<<"$m"
  [ -x "$build/bin/$program" ] || continue
  mkdir "$work/$program"
  printf 'Köln\r\n-7.0\r\n50.93\r\n1\r\n2\r\n' >"$work/$program/ziru.dat"
  printf '\r\n0\r\n0\r\n0\r\n' >"$work/$program/ziru.bis"
  (cd "$work/$program" && exec env ZIRU_VIDEO=sdl "$build/bin/$program") &
  pids+=($!); names+=("$name window")
done
if command -v xclock >/dev/null; then
  xclock -update 1 &
  pids+=($!); names+=("xclock -update 1")
fi
for pid in "${pids[@]}"; do timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; done
sleep 2  # past the start-up

before=(); for pid in "${pids[@]}"; do before+=("$(cpu_ns "$pid")"); done
start=$(date +%s.%N)
sleep "$seconds"
after=(); for pid in "${pids[@]}"; do after+=("$(cpu_ns "$pid")"); done
end=$(date +%s.%N)
for i in "${!pids[@]}"; do
  awk -v n="${names[$i]}" -v ns=$((after[i] - before[i])) -v s="$start" -v e="$end" \
      -v th="$(threads "${pids[$i]}")" 'BEGIN {
    wall = e - s; cpu = ns / 1e9
    printf "%s: %.4f s CPU in %.1f s wall = %.3f %% of one core (%d threads)\n", n, cpu, wall, 100 * cpu / wall, th
  }'
done
