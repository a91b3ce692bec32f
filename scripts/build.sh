#!/usr/bin/env bash
# Sets up the dependencies (once per machine) and builds into ./build.
# KIV_BUILD_DIR picks another build folder, KIV_JOBS the number of parallel jobs; further
# arguments go to CMake's configure step (for example -DKIV_SANITIZE=address,undefined).
# KIV_DEPS_PREFIX names a dependency prefix to use instead of the one setup.sh provides.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -n "${KIV_DEPS_PREFIX:-}" ]; then
  PREFIX=$KIV_DEPS_PREFIX
else
  PREFIX=$(bash "$ROOT/scripts/setup.sh" | tail -n 1)
fi
BUILD_DIR="${KIV_BUILD_DIR:-$ROOT/build}"
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Worktrees of one repository share cache entries through paths relative to this base.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$ROOT")}"
fi
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${PREFIX:+-DCMAKE_PREFIX_PATH="$PREFIX"} "${LAUNCHER[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "${KIV_JOBS:-$(nproc)}"
