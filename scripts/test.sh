#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/build.sh"
BUILD_DIR="${KIV_BUILD_DIR:-$ROOT/build}"
ctest --test-dir "$BUILD_DIR" -j "$(nproc)" --output-on-failure --timeout 300
