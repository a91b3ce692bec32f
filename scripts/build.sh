#!/usr/bin/env bash
# Sets up the dependencies (once per machine) and builds into ./build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PREFIX=$(bash "$ROOT/scripts/setup.sh" | tail -n 1)
BUILD_DIR="${KIV_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${PREFIX:+-DCMAKE_PREFIX_PATH="$PREFIX"} >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
