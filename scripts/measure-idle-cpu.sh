#!/usr/bin/env bash
# Measures what idle windows cost under Xvfb, all over the same stretch of seconds so that the
# machine's load falls on each alike: the platform probe (which polls for keys like the clock
# loop), each clock module that is built in a working directory of its own (Köln; the seconds of
# the Times and the Stars module run), the floor of a window with seconds (x_floor of the test
# build: one small image a second, nothing else), and, when x11-apps is installed,
# `xclock -update 1` as the desktop's analogue clock with a seconds hand. CPU time is the
# nanoseconds on the CPU of all the process's threads (/proc/PID/task/*/schedstat, first field),
# which the clock ticks of /proc/PID/stat are too coarse for. ZIRU_VIDEO chooses the window
# (default: window).
# Before that, the start: each module, xclock and (when installed) sunclock from exec to its
# mapped window, one after the other in interleaved rounds, with the CPU taken by then (the
# helper map_timer of the test build); medians, and each module's ratio to xclock and sunclock.
# The X library caches its Compose table only for a normal user: run as one for the start.
# Usage: measure-idle-cpu.sh <build dir> [seconds, default 20] [start rounds, default 10]
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:?build directory}" && pwd)
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$build" "${2:-20}" "${3:-10}"
fi
build=$2
seconds=$3
rounds=$4
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.0f", ns }'; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$1/status"; }

modules=()
for m in "zeiten Times" "sterne Stars" "menschen People" "wetter Weather"; do
  read -r program name <<<"$m"
  [ -x "$build/bin/$program" ] || continue
  modules+=("$m")
  mkdir "$work/$program"
  printf 'Köln\r\n-7.0\r\n50.93\r\n1\r\n2\r\n' >"$work/$program/ziru.dat"
  printf '\r\n0\r\n0\r\n0\r\n' >"$work/$program/ziru.bis"
done

# The start, exec to mapped window: "<label> <wall ms> <cpu ms>" lines into start.txt.
start_once() {
  local label=$1 dir=$2
  shift 2
  local t
  t=$(cd "$dir" && ZIRU_VIDEO="${ZIRU_VIDEO:-window}" "$build/bin/map_timer" "$@" 2>/dev/null) && echo "$label $t" >>"$work/start.txt"
}
if [ -x "$build/bin/map_timer" ]; then
  for _ in $(seq "$rounds"); do
    for m in "${modules[@]}"; do
      read -r program name <<<"$m"
      start_once "$name" "$work/$program" "$build/bin/$program"
    done
    if command -v xclock >/dev/null; then start_once xclock "$work" xclock -update 1; fi
    if command -v sunclock >/dev/null; then start_once sunclock "$work" sunclock; fi
  done
  awk '{ wall[$1] = wall[$1] " " $2; cpu[$1] = cpu[$1] " " $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
    function median(list,   v, k, i, j, t) {
      k = split(list, v, " ")
      for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
      for (i = 1; i <= n; i++) { w[order[i]] = median(wall[order[i]]); c[order[i]] = median(cpu[order[i]]) }
      for (i = 1; i <= n; i++) {
        s = order[i]
        printf "start %s: %.1f ms to the mapped window, %.1f ms CPU (median of %d)", s, w[s], c[s], split(wall[s], tmp, " ")
        if (s != "xclock" && s != "sunclock") {
          if ("xclock" in w) printf ", %.2f x xclock", w[s] / w["xclock"]
          if ("sunclock" in w) printf ", %.2f x sunclock", w[s] / w["sunclock"]
        }
        printf "\n"
      }
    }' "$work/start.txt"
fi

names=()
mkdir "$work/probe"
(cd "$work/probe" && exec env ZIRU_VIDEO="${ZIRU_VIDEO:-window}" "$build/bin/platform_probe") &
pids+=($!); names+=("idle window (probe)")
for m in "${modules[@]}"; do
  read -r program name <<<"$m"
  (cd "$work/$program" && exec env ZIRU_VIDEO="${ZIRU_VIDEO:-window}" "$build/bin/$program") &
  pids+=($!); names+=("$name window")
done
if [ -x "$build/bin/x_floor" ]; then
  "$build/bin/x_floor" &
  pids+=($!); names+=("floor (x_floor)")
fi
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
xclock_ns=0; floor_ns=0
for i in "${!pids[@]}"; do
  case ${names[$i]} in
    xclock*) xclock_ns=$((after[i] - before[i])) ;;
    floor*) floor_ns=$((after[i] - before[i])) ;;
  esac
done
for i in "${!pids[@]}"; do
  awk -v n="${names[$i]}" -v ns=$((after[i] - before[i])) -v s="$start" -v e="$end" -v x="$xclock_ns" -v f="$floor_ns" \
      -v th="$(threads "${pids[$i]}")" 'BEGIN {
    wall = e - s; cpu = ns / 1e9
    printf "%s: %.4f s CPU in %.1f s wall = %.3f %% of one core (%d threads)", n, cpu, wall, 100 * cpu / wall, th
    if (n !~ /^xclock/ && x > 0) printf ", %.2f x xclock", ns / x
    if (n !~ /^(xclock|floor)/ && f > 0) printf ", %.2f x floor", ns / f
    printf "\n"
  }'
done
