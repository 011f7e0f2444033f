#!/usr/bin/env bash
# Run by the window test: starts the compositor sway on a headless output of 1280x1024 (as the
# user nobody when run as root: a compositor is a normal user's program) and runs the read-back
# helper in it, which takes its screenshots with grim. Exits with the helper's status (93: the
# compositor did not come up). Usage: sway_window.sh <helper> <scratch directory>
set -u
helper=$1
dir=$2
as=()
if [ "$(id -u)" -eq 0 ]; then
  as=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  chown "$(id -u nobody):$(id -g nobody)" "$dir"
fi
run=$dir/run
"${as[@]}" mkdir -m 700 "$run"
printf 'output HEADLESS-1 resolution 1280x1024\ndefault_border none\n' >"$dir/sway.conf"
settings=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$dir" XDG_RUNTIME_DIR="$run")
"${as[@]}" env "${settings[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$dir/sway.conf" >"$dir/sway.log" 2>&1 &
sway=$!
trap 'kill "$sway" 2>/dev/null; wait "$sway" 2>/dev/null' EXIT
socket=
for _ in $(seq 100); do
  socket=$(cd "$run" && ls -d wayland-[0-9] 2>/dev/null | head -n 1)
  [ -n "$socket" ] && break
  sleep 0.05
done
if [ -z "$socket" ]; then
  cat "$dir/sway.log"
  exit 93
fi
"${as[@]}" env "${settings[@]}" WAYLAND_DISPLAY="$socket" ZIRU_VIDEO=sdl "$helper" "$dir"
