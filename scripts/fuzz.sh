#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ and runs each one on a
# copy of its seed corpus. Arguments go to every target, for example -max_total_time=10
# (the default) or -runs=1000000. KIV_FUZZ_TARGETS names the targets to run (default: all).
# The targets' own standard output (failed-check reports) is closed.
# A crash leaves its input in build-fuzz/crashes/<target>/ and fails the script.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="${KIV_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
ARGS=("$@")
[ "${#ARGS[@]}" -gt 0 ] || ARGS=(-max_total_time=10)
bash "$ROOT/scripts/setup.sh" >/dev/null
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$ROOT/tests/fuzz" -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "${KIV_JOBS:-$(nproc)}"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
targets=${KIV_FUZZ_TARGETS:-$(cd "$ROOT/tests/fuzz" && ls *_fuzz.cpp | sed 's/\.cpp$//')}
# One target per core at a time: a target runs on one thread, so one after another left cores idle.
run_target() {
  local target=$1 corpus="$BUILD_DIR/corpus/$1" crashes="$BUILD_DIR/crashes/$1"
  local seeds="$ROOT/tests/fuzz/corpus/${1%_fuzz}" log="$BUILD_DIR/$1.log"
  mkdir -p "$corpus" "$crashes"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  if "$BUILD_DIR/$target" "${ARGS[@]}" -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$corpus" >"$log" 2>&1; then
    echo ok >"$BUILD_DIR/$target.status"
  else
    echo failed >"$BUILD_DIR/$target.status"
  fi
}
parallel=${KIV_JOBS:-$(nproc)}
running=0
for target in $targets; do
  rm -f "$BUILD_DIR/$target.status"
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait
failed=()
for target in $targets; do
  log="$BUILD_DIR/$target.log"
  if [ "$(cat "$BUILD_DIR/$target.status" 2>/dev/null)" = ok ]; then
    runs=$(awk '/stat::number_of_executed_units/{n = $2} END {print n}' "$log")
    echo "[fuzz] $target: ${runs:-?} inputs, no fault"
  else
    echo "[fuzz] $target FAILED; the log follows, the input is in $BUILD_DIR/crashes/$target"
    tail -n 60 "$log"
    failed+=("$target")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "[fuzz] failed: ${failed[*]}"
  exit 1
fi
