#!/usr/bin/env bash
# Run under xvfb-run by the window test: starts the probe in a window with HOME in the working
# directory, writes the signals it catches (SigCgt of /proc/PID/status) to sigcgt.txt, sends
# SIGTERM and exits with 0 when the probe ended within three seconds (94: no window, 95: still
# running, then killed). Usage: sigterm_window.sh <video> <probe> <working directory>
set -u
cd "$3"
mkdir home
env -u XDG_CACHE_HOME HOME="$3/home" ZIRU_VIDEO="$1" "$2" 2>probe.err &
pid=$!
if ! timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
  kill -KILL "$pid" 2>/dev/null
  exit 94
fi
awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" >sigcgt.txt
kill -TERM "$pid"
for _ in $(seq 30); do
  kill -0 "$pid" 2>/dev/null || exit 0
  sleep 0.1
done
kill -KILL "$pid"
exit 95
