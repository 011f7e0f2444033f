#!/usr/bin/env bash
# Sets up (or updates) the working directory of the clock: the programs under the names the
# tool box rotates, stripped of the debug information the build keeps; the shipped data files;
# the icon and the desktop entry under the user's data directory; the launcher zyklora-uhr in
# ~/.local/bin (or $XDG_BIN_HOME), which starts the installed module in the working directory,
# from wherever it is called. An update replaces only what
# changed (so running it again is quick), keeps which module is installed as ziru.exe, and
# never touches the user's data files.
# Usage: setup-workdir.sh <build dir> [working dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?build directory}/bin
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
bin_home=${XDG_BIN_HOME:-$HOME/.local/bin}
work=${2:-$data_home/zyklora-uhr}
case $work in
  *[[:cntrl:]]*) echo "setup-workdir.sh: the working directory must not contain control characters" >&2; exit 1 ;;
esac
mkdir -p "$work"
work=$(cd "$work" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# install with a mode, unless the target already holds the same bytes.
put() {  # mode source target
  cmp -s "$2" "$3" || install -D -m "$1" "$2" "$3"
}
put_program() {  # program target
  strip --strip-all -o "$scratch/program" "$1"
  put 755 "$scratch/program" "$2"
}

# module program, parked name. The module whose parked file is missing is the installed one
# (ziru.exe); on a new working directory that is the first, zeiten.
modules=("zeiten v.ex" "sterne v.ey" "menschen v.ez" "wetter v.ew")
installed=""
for m in "${modules[@]}"; do
  read -r program parked <<<"$m"
  [ -f "$bin/$program" ] || continue
  if [ -f "$work/$parked" ] || [ -n "$installed" ]; then
    put_program "$bin/$program" "$work/$parked"
  else
    put_program "$bin/$program" "$work/ziru.exe"
    installed=$program
  fi
done
if [ -f "$bin/ziru_h" ]; then put_program "$bin/ziru_h" "$work/ziru_h.exe"; fi

for f in ziru.ort ziru.jub; do
  [ -f "$work/$f" ] || install -m 644 "$here/data/$f" "$work/$f"
done
put 644 "$here/data/ziru.inf" "$work/ziru.inf"

for size in 48 64 128 256; do
  put 644 "$here/data/icons/zyklora-uhr-$size.png" "$data_home/icons/hicolor/${size}x$size/apps/zyklora-uhr.png"
done

# The launcher: the working directory as one single-quoted sh word.
sh_word() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
cat >"$scratch/launcher" <<LAUNCHER
#!/bin/sh
# Starts the installed module of the Zyklora-Uhr in its working directory.
cd $(sh_word "$work") || exit 1
exec ./ziru.exe "\$@"
LAUNCHER
put 755 "$scratch/launcher" "$bin_home/zyklora-uhr"
case ":${PATH:-}:" in
  *":$bin_home:"*) ;;
  *) echo "setup-workdir.sh: $bin_home is not in PATH; the launcher is $bin_home/zyklora-uhr" >&2 ;;
esac

# Desktop entry values: a string escapes its backslashes; the program in Exec is one quoted
# word, with ", `, $ and \ escaped inside the quotes and % doubled.
string_value() { printf '%s' "${1//\\/\\\\}"; }
exec_word() {
  local w=${1//\\/\\\\}
  w=${w//\"/\\\"}
  w=${w//\`/\\\`}
  w=${w//\$/\\\$}
  w=${w//%/%%}
  string_value "\"$w\""
}
cat >"$scratch/entry" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Zyklora-Uhr
Comment=Almanach-Uhr: Sonne, Mond, Dämmerung
Icon=zyklora-uhr
Path=$(string_value "$work")
Exec=$(exec_word "$bin_home/zyklora-uhr")
Terminal=false
Categories=Utility;Clock;
StartupWMClass=zyklora-uhr
DESKTOP
put 644 "$scratch/entry" "$data_home/applications/zyklora-uhr.desktop"
echo "$work"
