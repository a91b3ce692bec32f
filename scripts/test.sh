#!/usr/bin/env bash
# Sets up, builds and runs every test on the normal build (build/), then on an
# AddressSanitizer + UndefinedBehaviorSanitizer build with leak checking (build-asan/).
# Then every fuzz target runs for a few seconds (KIV_FUZZ_SECONDS, default 10).
# KIV_TEST_STAGES picks stages (default "normal asan fuzz").
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="${KIV_BUILD_DIR:-$ROOT/build}"
ASAN_BUILD_DIR="${KIV_ASAN_BUILD_DIR:-$ROOT/build-asan}"
STAGES=" ${KIV_TEST_STAGES:-normal asan fuzz} "
CTEST_ARGS=(-j "$(nproc)" --output-on-failure --timeout 300)
# A tree made here for the first time (a fresh clone, CI) is built as a unity build: a third of
# the compile time on a new machine. A tree that exists keeps what it was configured with, so a
# developer's incremental tree is not switched back and forth; KIV_UNITY_BUILD=ON/OFF says it
# outright.
unity_for() {
  if [ -n "${KIV_UNITY_BUILD:-}" ]; then
    echo "-DCMAKE_UNITY_BUILD=$KIV_UNITY_BUILD"
  elif [ ! -f "$1/CMakeCache.txt" ]; then
    echo "-DCMAKE_UNITY_BUILD=ON"
  fi
}
START=$SECONDS
# Each stage's end, with the time since the start, for CI logs.
stage_done() { echo "[test] $(date -u +%H:%M:%S) $1 done, $(((SECONDS - START) / 60)) min $(((SECONDS - START) % 60)) s in"; }

bash "$ROOT/scripts/setup.sh" >/dev/null
stage_done "dependencies"
if [[ $STAGES == *" normal "* ]]; then
  KIV_BUILD_DIR="$BUILD_DIR" bash "$ROOT/scripts/build.sh" $(unity_for "$BUILD_DIR")
  stage_done "normal build"
  ctest --test-dir "$BUILD_DIR" "${CTEST_ARGS[@]}"
  stage_done "normal suite"
fi
if [[ $STAGES == *" asan "* ]]; then
  # -O1 is the sanitizers' usual level and line tables (-g1) are all their reports need; with -O2
  # and full debug info this tree took twice as long to build as the normal one.
  KIV_BUILD_DIR="$ASAN_BUILD_DIR" bash "$ROOT/scripts/build.sh" \
    -DKIV_SANITIZE=address,undefined -DKIV_BUILD_BENCH=OFF $(unity_for "$ASAN_BUILD_DIR") \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
  stage_done "sanitizer build"
  # shellcheck source=scripts/sanitizer-env.sh
  source "$ROOT/scripts/sanitizer-env.sh"
  ctest --test-dir "$ASAN_BUILD_DIR" "${CTEST_ARGS[@]}"
  stage_done "sanitizer suite"
fi
if [[ $STAGES == *" fuzz "* ]]; then
  bash "$ROOT/scripts/fuzz.sh" -max_total_time="${KIV_FUZZ_SECONDS:-10}"
  stage_done "fuzz build and runs"
fi
