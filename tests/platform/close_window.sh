#!/usr/bin/env bash
# Run under xvfb-run by the window test: starts the probe in a window of the backend <video>
# (ZIRU_VIDEO), asks the window to close as the close button of a window manager does (the
# helper wm_close) and exits with the probe's exit status (96: no window, 97: the probe did not
# end, then killed). Usage: close_window.sh <video> <probe> <wm_close> <working directory>
set -u
. "$(dirname "$0")/window_wait.sh"
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
cd "$4"
ZIRU_VIDEO=$1 ZIRU_PROBE_LOG=probe.log "$2" 2>probe.err &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
if [ -z "$window" ]; then
  kill -KILL "$pid" 2>/dev/null
  exit 96
fi
"$3" "$window" || { kill -KILL "$pid"; exit 96; }
exit_when_ended "$pid" 97
