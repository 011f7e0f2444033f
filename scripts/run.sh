#!/usr/bin/env bash
# Installs what is missing, builds, sets up the working directory and starts the clock there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh" build
"$here/scripts/build.sh" release -DZIRU_TESTS=OFF -DZIRU_BENCH=OFF
work=$("$here/scripts/setup-workdir.sh" "$here/build/release")
cd "$work"
exec ./ziru.exe
