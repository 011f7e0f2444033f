#!/usr/bin/env bash
# Measures the CPU an idle window costs: starts the platform probe (which polls for keys like the
# clock loop) in a real SDL window under Xvfb, and reads its CPU time from /proc/PID/stat over
# a stretch of seconds. Usage: measure-idle-cpu.sh <build dir> [seconds, default 20]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:?build directory}" && pwd)
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$build" "${2:-20}"
fi
build=$2
seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ZIRU_VIDEO=sdl "$build/bin/platform_probe" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zyklora-Uhr$' | head -n 1)
sleep 1  # past the start-up

# utime + stime in clock ticks: fields 14 and 15 of /proc/PID/stat (after the "(name)" field)
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$pid/status"; }
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" -v th="$(threads)" 'BEGIN {
  wall = e - s; cpu = t / hz
  printf "idle window: %.2f s CPU in %.1f s wall = %.3f %% of one core (%d threads)\n", cpu, wall, 100 * cpu / wall, th
}'
xdotool windowfocus --sync "$window" key Escape
wait "$pid"
