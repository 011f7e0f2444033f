#!/usr/bin/env bash
# Configures and builds into build/<name>. Usage: build.sh <name> [cmake options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-release}
shift || true
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$here/build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$here/build/$name" -j "$jobs"
