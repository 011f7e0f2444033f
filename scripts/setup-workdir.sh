#!/usr/bin/env bash
# Sets up (or updates) the working directory of the clock: the programs under the names the
# tool box rotates, and the shipped data files. An update replaces the programs but keeps
# which module is installed as ziru.exe, and never touches the user's data files.
# Usage: setup-workdir.sh <build dir> [working dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?build directory}/bin
work=${2:-${XDG_DATA_HOME:-$HOME/.local/share}/zyklora-uhr}
mkdir -p "$work"

# module program, parked name. The module whose parked file is missing is the installed one
# (ziru.exe); on a new working directory that is the first, zeiten.
modules=("zeiten v.ex" "sterne v.ey" "menschen v.ez" "wetter v.ew")
installed=""
for m in "${modules[@]}"; do
  read -r program parked <<<"$m"
  [ -f "$bin/$program" ] || continue
  if [ -f "$work/$parked" ] || [ -n "$installed" ]; then
    install -m 755 "$bin/$program" "$work/$parked"
  else
    install -m 755 "$bin/$program" "$work/ziru.exe"
    installed=$program
  fi
done
if [ -f "$bin/ziru_h" ]; then install -m 755 "$bin/ziru_h" "$work/ziru_h.exe"; fi

for f in ziru.ort ziru.jub; do
  [ -f "$work/$f" ] || install -m 644 "$here/data/$f" "$work/$f"
done
install -m 644 "$here/data/ziru.inf" "$work/ziru.inf"

apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$apps"
cat > "$apps/zyklora-uhr.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Zyklora-Uhr
Comment=Almanach-Uhr: Sonne, Mond, Dämmerung
Path=$work
Exec=$work/ziru.exe
Terminal=false
Categories=Utility;Clock;
DESKTOP
echo "$work"
