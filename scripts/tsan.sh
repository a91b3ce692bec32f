#!/usr/bin/env bash
# ThreadSanitizer run (not part of CI: too slow on a small machine). Builds trantor and drogon
# with -fsanitize=thread from the same Debian sources as scripts/setup.sh into a prefix of their
# own (uninstrumented, they report false races in their own hand-offs), then the project into
# build-tsan/ against it, and runs the whole suite. Further arguments go to ctest.
# KIV_DEPS_PREFIX names the normal dependency prefix to use instead of the one setup.sh provides.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SETUP="$ROOT/scripts/setup.sh"
log() { echo "[tsan] $*" >&2; }

BASE_PREFIX=${KIV_DEPS_PREFIX:-$(bash "$SETUP" | tail -n 1)}
# Keyed by setup.sh's recipe and this script, apart from the normal prefix.
HASH=$( { sed -n '/^# --- build recipe ---$/,$p' "$SETUP"; cat "${BASH_SOURCE[0]}"; } \
  | sha256sum | cut -c1-16)
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/kiv-client-deps"
PREFIX="$CACHE_ROOT/prefix-tsan-$HASH"

# Whether the prefix's trantor and drogon call ThreadSanitizer's hooks: plain libraries linked in
# their place give thousands of false reports in their own hand-offs.
instrumented() {
  local lib
  for lib in libtrantor.so libdrogon.so; do
    if ! nm -D --undefined-only "$PREFIX/lib/$lib" 2>/dev/null | grep ' __tsan_' >/dev/null; then
      log "$PREFIX/lib/$lib is missing or not built with ThreadSanitizer"
      return 1
    fi
  done
}
ready() { [ -f "$PREFIX/.complete" ] && instrumented 2>/dev/null; }

if ! ready; then
  mkdir -p "$CACHE_ROOT"
  exec 9>"$CACHE_ROOT/.lock-tsan"
  flock 9
fi
if ! ready; then
  WORK="$CACHE_ROOT/work-tsan-$HASH"
  APT_STATE="$CACHE_ROOT/apt"
  rm -rf "$WORK" "$PREFIX"
  mkdir -p "$WORK" "$PREFIX"
  # setup.sh's own source fetch and build steps, with its apt options (the source indexes it
  # read are reused)
  # shellcheck disable=SC1090
  source <(sed -n -e '/^APT_OPTS=(/,/)$/p' -e '/^fetch_source() {/,/^}/p' -e '/^step() {/,/^}/p' \
    -e '/^cmake_build() {/,/^}/p' -e '/^build_drogon() {/,/^}/p' "$SETUP")
  # where `step` reports each build's time
  exec 8>&2
  if [ ! -d "$APT_STATE/lists" ] || [ -z "$(ls "$APT_STATE/lists" 2>/dev/null)" ]; then
    log "no source indexes in $APT_STATE: run scripts/setup.sh on a machine without the prefix"
    exit 1
  fi
  JOBS=${KIV_JOBS:-$(nproc)}
  export CFLAGS="-fsanitize=thread -g -O1"
  export CXXFLAGS="-fsanitize=thread -g -O1"
  export LDFLAGS="-fsanitize=thread"
  export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig:$BASE_PREFIX/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
  log "building trantor and drogon with ThreadSanitizer into $PREFIX"
  if ! build_drogon >"$WORK/drogon.log" 2>&1; then
    tail -n 40 "$WORK/drogon.log" >&2
    log "dependency build failed"
    exit 1
  fi
  unset CFLAGS CXXFLAGS LDFLAGS
  if ! instrumented; then
    tail -n 40 "$WORK/drogon.log" >&2
    log "dependency build failed"
    exit 1
  fi
  touch "$PREFIX/.complete"
  rm -rf "$WORK"
fi
instrumented || exit 1
log "instrumented trantor and drogon in $PREFIX"

BUILD_DIR="${KIV_TSAN_BUILD_DIR:-$ROOT/build-tsan}"
KIV_DEPS_PREFIX="$PREFIX;$BASE_PREFIX" KIV_BUILD_DIR="$BUILD_DIR" bash "$ROOT/scripts/build.sh" \
  -DKIV_SANITIZE=thread -DKIV_BUILD_BENCH=OFF
# shellcheck source=scripts/sanitizer-env.sh
source "$ROOT/scripts/sanitizer-env.sh"
ctest --test-dir "$BUILD_DIR" -j "${KIV_JOBS:-$(nproc)}" --output-on-failure --timeout 600 "$@"
