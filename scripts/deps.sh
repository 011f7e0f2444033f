#!/usr/bin/env bash
# Installs the Debian packages of the named groups that are missing (as root, or through sudo).
# Quick when everything is there: one dpkg-query, no apt-get.
# Usage: deps.sh [build] [test] [fuzz]   (default: build)
#   build: building and running the programs (scripts/run.sh)
#   test:  the tests and benchmarks (scripts/test.sh, with build)
#   fuzz:  the fuzz build (scripts/fuzz.sh, with build)
set -euo pipefail
build=(
  cmake make g++ pkg-config                 # build
  libx11-dev libx11-xcb-dev libxext-dev     # the window on the X library (with its shared memory)
  libsdl2-dev libwayland-dev libpng-dev     # the window through SDL (Wayland), snapshots
  hershey-fonts-data console-setup-linux    # the fonts built into the programs
  binutils                                  # strip: the set-up installs the programs without debug information
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev  # tests, benchmarks
  python3-ephem                             # reference values for the astronomy tests
  xvfb xauth xdotool x11-utils              # the window test under a virtual display (xprop reads the icon)
  openbox sway grim                         # window tests: a window manager (resize, fullscreen), a headless Wayland compositor and its screenshots
  desktop-file-utils                        # the desktop entry test (desktop-file-validate)
)
fuzz=(
  clang libclang-rt-14-dev                  # libFuzzer for the fuzz build (scripts/fuzz.sh)
)

packages=()
for group in "${@:-build}"; do
  case $group in
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    *) echo "deps.sh: unknown group \"$group\" (build, test, fuzz)" >&2; exit 2 ;;
  esac
done

installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p installed" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "deps.sh: missing packages (${missing[*]}); run this as root or install sudo." >&2
  exit 1
fi
echo "deps.sh: installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
