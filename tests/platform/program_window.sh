#!/usr/bin/env bash
# Run under xvfb-run and a window manager by the window test, in a working directory with the
# Times module as ziru.exe and the tool box as ziru_h.exe: goes from the dial to a dialog, the
# table menu and the table on the screen (text mode), back to the dial, to the tool box and
# back to the clock, and writes the window's size at each step to sizes.txt ("step WxH").
# Exits 90 when a window does not appear, 91 when the clock does not end.
# Usage: program_window.sh <video> <working directory>
set -u
. "$(dirname "$0")/window_wait.sh"
cd "$2"
export ZIRU_VIDEO=$1 ZIRU_SCALE=1 ZIRU_PRESENT_LOG=present.log
./ziru.exe 2>clock.err &
pid=$!
window=
# The window of the program now running as $pid (its file named $1), once that program runs;
# a replaced program's window went with its connection to the server.
find_window() {
  for _ in $(seq 100); do
    if [ "$(readlink "/proc/$pid/exe")" = "$PWD/$1" ]; then
      window=$(xdotool search --onlyvisible --name '^Zyklora-Uhr$' 2>/dev/null | head -n 1)
      [ -n "$window" ] && return 0
    fi
    sleep 0.1
  done
  echo "no window of $1" >>sizes.txt
  kill "$pid" 2>/dev/null
  exit 90
}

size_at() {
  sleep 0.8  # the program has drawn its new screen
  xdotool getwindowgeometry "$window" | awk -v step="$1" '/Geometry:/ { print step, $2 }' >>sizes.txt
}

press() {
  xdotool windowfocus --sync "$window"
  xdotool key --delay 50 "$@"
}

find_window ziru.exe
size_at dial
press m
size_at dialog
press Return
size_at dial
press d
size_at "table menu"
press a
size_at table
press Return
size_at dial
press i
find_window ziru_h.exe
size_at "tool box"
press x
find_window ziru.exe
size_at dial
press Escape
exit_when_ended "$pid" 91
