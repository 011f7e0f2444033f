#!/usr/bin/env bash
# Run under xvfb-run by the window tests: starts openbox on the display, waits until it manages
# the screen, runs the command and ends openbox. Exit 92: openbox did not come up.
# Usage: with_window_manager.sh <program> [arguments...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null' EXIT
for _ in $(seq 100); do
  xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || exit 92
"$@"
