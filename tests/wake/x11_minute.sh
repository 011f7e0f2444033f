#!/usr/bin/env bash
# Run under xvfb-run by the minute test: starts a clock module in the X window in the working
# directory at a set clock five seconds before a minute, and writes the number of presents so
# far to counts.txt at about 1.6, 4.0 and 7.0 seconds after the start (the minute turns at 5).
# Exit 0, or 96: no window. Usage: x11_minute.sh <program> <working directory>
set -u
cd "$2"
start=$(date +%s.%N)
ZIRU_VIDEO=x11 ZIRU_SCALE=1 ZIRU_CLOCK="2026-03-01 12:00:55" ZIRU_PRESENT_LOG=present.log "$1" 2>program.err &
pid=$!
if ! timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
  kill -KILL "$pid" 2>/dev/null
  exit 96
fi
count() {
  # Sleeps until `at` seconds after the start, then counts.
  sleep "$(awk -v s="$start" -v at="$1" -v now="$(date +%s.%N)" 'BEGIN { d = s + at - now; print (d > 0 ? d : 0) }')"
  wc -l <present.log >>counts.txt
}
count 1.6
count 4.0
count 7.0
kill -TERM "$pid"
wait "$pid" 2>/dev/null
exit 0
