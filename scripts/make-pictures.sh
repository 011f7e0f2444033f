#!/usr/bin/env bash
# Makes the pictures that are committed with the project: the program icon (data/icons, drawn
# by tools/icon.cpp) and, for the README, one snapshot of each clock module and of the tool box
# (docs/pictures), all in the same fixed working directory: home place Köln, PC clock at a fixed
# instant, no keys typed. A program that is not built is skipped with a message.
# Usage: make-pictures.sh                     build the release, write into the source tree
#        make-pictures.sh <build dir> <out>   write into <out>/data/icons and <out>/docs/pictures
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  "$here/scripts/build.sh" release
  set -- "$here/build/release" "$here"
fi
build=$(cd "${1:?build directory}" && pwd)
out=${2:?output directory}
bin=$build/bin
CLOCK="2026-05-23 15:42:10"

mkdir -p "$out/data/icons" "$out/docs/pictures"
"$bin/ziru_icon" "$out/data/icons"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work=$scratch/work
XDG_DATA_HOME=$scratch/data XDG_BIN_HOME=$scratch/bin "$here/scripts/setup-workdir.sh" "$build" "$work" >/dev/null
# ziru.dat (name in CP437, longitude west positive, latitude, zones in January and June) and
# the timer switched off.
printf 'K\224ln\r\n-6.960000\r\n50.940000\r\n1\r\n2\r\n' >"$work/ziru.dat"
printf '\r\n0\r\n0\r\n0\r\n' >"$work/ziru.bis"

for program in zeiten sterne menschen wetter ziru_h; do
  if [ ! -x "$bin/$program" ]; then
    echo "make-pictures.sh: $program is not built; its picture is left out" >&2
    continue
  fi
  if ! (cd "$work" && env -u ZIRU_KEYS ZIRU_VIDEO=headless ZIRU_CLOCK="$CLOCK" \
    ZIRU_SNAPSHOT="$scratch/$program.png" timeout 60 "$bin/$program" >/dev/null); then
    echo "make-pictures.sh: $program did not end normally; no picture made" >&2
    exit 1
  fi
  mv "$scratch/$program.png" "$out/docs/pictures/$program.png"
done
