#!/usr/bin/env bash
# Run under xvfb-run by the window test: starts the probe in a real window of the backend
# <video> (ZIRU_VIDEO), reads the window's icon and class properties into wm_icon.txt and
# wm_class.txt and the SDL libraries the probe has loaded into sdl_libraries.txt, types "xä" into
# it with xdotool, then presses the keys named after the working directory (xdotool key names)
# and Esc, and exits with the probe's exit status (90: no window
# appeared, 91: the probe did not end).
# Usage: real_window.sh <video> <probe> <working directory> [key names...]
set -u
. "$(dirname "$0")/window_wait.sh"
video=$1
probe=$2
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
cd "$3"
shift 3
ZIRU_VIDEO=$video ZIRU_SCALE=1 ZIRU_PRESENT_LOG=present.log ZIRU_PROBE_LOG=probe.log ZIRU_SNAPSHOT=snapshot.png \
  "$probe" 2>probe.err &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zyklora-Uhr$' | head -n 1)
if [ -z "$window" ]; then
  kill "$pid" 2>/dev/null
  exit 90
fi
xprop -id "$window" -notype 32c _NET_WM_ICON >wm_icon.txt
xprop -id "$window" -notype WM_CLASS >wm_class.txt
grep -o 'libSDL[^ ]*' "/proc/$pid/maps" | sort -u >sdl_libraries.txt
xdotool windowfocus --sync "$window"
xdotool type --delay 30 'xä'
if [ $# -gt 0 ]; then
  xdotool key --delay 30 "$@"
fi
xdotool key Escape
exit_when_ended "$pid" 91
