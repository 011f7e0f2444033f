#!/usr/bin/env bash
# Measures the CPU an idle window costs: starts the platform probe (which polls for keys like the
# clock loop), or a clock module of the build in a fresh working directory (home place Köln, timer
# off), in a real SDL window under Xvfb, and reads its CPU time over a stretch of seconds.
# Usage: measure-idle-cpu.sh <build dir> [seconds, default 20] [module program, e.g. sterne]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:?build directory}" && pwd)
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$build" "${2:-20}" "${3:-}"
fi
here=$(cd "$(dirname "$0")/.." && pwd)
build=$2
seconds=$3
module=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if [ -n "$module" ]; then
  install -m 755 "$build/bin/$module" ziru.exe
  install -m 644 "$here/data/ziru.ort" ziru.ort
  printf 'K\224ln\r\n-6.960000\r\n50.940000\r\n1\r\n2\r\n' > ziru.dat
  printf '\r\n0\r\n0\r\n0\r\n' > ziru.bis
  ZIRU_VIDEO=sdl ./ziru.exe &
else
  ZIRU_VIDEO=sdl "$build/bin/platform_probe" &
fi
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zyklora-Uhr$' | head -n 1)
sleep 1  # past the start-up

# CPU time of all threads in nanoseconds: the first field of each task's schedstat.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$pid/status"; }
before=$(cpu_ns)
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu_ns)
end=$(date +%s.%N)
awk -v t="$((after - before))" -v s="$start" -v e="$end" -v th="$(threads)" 'BEGIN {
  wall = e - s; cpu = t / 1e9
  printf "idle window: %.3f s CPU in %.1f s wall = %.3f %% of one core (%d threads)\n", cpu, wall, 100 * cpu / wall, th
}'
xdotool windowfocus --sync "$window" key Escape
wait "$pid"
