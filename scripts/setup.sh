#!/usr/bin/env bash
# Installs what the client needs to build and run on Debian.
# Debian 12 lacks SDL3, SDL3_ttf, SDL3_image, trantor, drogon and Botan 3: they are
# built from newer Debian source packages into a prefix outside the checkout, once per
# machine, keyed by a hash of this recipe. Binary packages from newer suites are never
# installed (they would replace the C library).
# Prints the prefix to add to CMAKE_PREFIX_PATH on its last line (empty when the
# system provides everything).
set -euo pipefail

log() { echo "[setup] $(date -u +%H:%M:%S) $*" >&2; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

mapfile -t APT_PACKAGES < <(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/debian-packages.txt" | grep -v '^$')
SYSTEM_NEW_PACKAGES=(libsdl3-dev libsdl3-ttf-dev libsdl3-image-dev libdrogon-dev libtrantor-dev libbotan-3-dev)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  log "installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Tools that only the export comparison (bench/compare_csv_export.sh) runs; never installed
# unless asked for, so CI does not fetch them.
if [ "${KIV_BENCH_TOOLS:-0}" = "1" ]; then
  tools=()
  for p in hledger ledger time; do dpkg -s "$p" >/dev/null 2>&1 || tools+=("$p"); done
  if [ "${#tools[@]}" -gt 0 ]; then
    log "installing benchmark tools: ${tools[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get install -y -qq --no-install-recommends "${tools[@]}" >/dev/null
  fi
fi

# A distribution that packages the newer libraries (Debian 13 or later) needs no build.
if apt-cache show libsdl3-dev >/dev/null 2>&1 && apt-cache show libdrogon-dev >/dev/null 2>&1 \
   && apt-cache show libbotan-3-dev >/dev/null 2>&1; then
  miss=()
  for p in "${SYSTEM_NEW_PACKAGES[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || miss+=("$p"); done
  if [ "${#miss[@]}" -gt 0 ]; then
    $SUDO apt-get install -y -qq --no-install-recommends "${miss[@]}" >/dev/null
  fi
  echo ""
  exit 0
fi

# The prefix is keyed by the source-build recipe below this line only.
# --- build recipe ---
RECIPE_HASH=$(sed -n '/^# --- build recipe ---$/,$p' "${BASH_SOURCE[0]}" | sha256sum | cut -c1-16)
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/kiv-client-deps"
PREFIX="$CACHE_ROOT/prefix-$RECIPE_HASH"
if [ -f "$PREFIX/.complete" ]; then
  log "dependencies ready in $PREFIX"
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$CACHE_ROOT"
# Another run may be building the same prefix: wait for it, then reuse its result.
exec 9>"$CACHE_ROOT/.lock"
flock 9
if [ -f "$PREFIX/.complete" ]; then
  log "dependencies ready in $PREFIX"
  echo "$PREFIX"
  exit 0
fi
WORK="$CACHE_ROOT/work-$RECIPE_HASH"
APT_STATE="$CACHE_ROOT/apt"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$APT_STATE/lists/partial" "$APT_STATE/cache/archives/partial" "$PREFIX"
cat >"$APT_STATE/sources.list" <<SRC
deb-src http://deb.debian.org/debian trixie main
deb-src http://deb.debian.org/debian-security trixie-security main
deb-src http://deb.debian.org/debian forky main
deb-src http://deb.debian.org/debian sid main
SRC
APT_OPTS=(-o "Dir::Etc::sourcelist=$APT_STATE/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$APT_STATE/lists" -o "Dir::Cache=$APT_STATE/cache"
  -o "Acquire::Check-Valid-Until=false" -o "APT::Sandbox::User=root")
log "reading source indexes of the newer suites"
apt-get "${APT_OPTS[@]}" update -qq >&2

# fetch_source NAME UPSTREAM_VERSION: a source of the pinned upstream version first, then
# whatever the suites hold, newest first; an index may name files the archive has dropped.
fetch_source() {
  local name=$1 upstream=$2 dir="$WORK/src-$1" v
  mkdir -p "$dir"
  local all
  all=$(apt-cache "${APT_OPTS[@]}" showsrc "$name" 2>/dev/null | awk '/^Version:/{print $2}' | sort -Vr | uniq)
  local ordered
  ordered=$( { grep -E "^([0-9]+:)?${upstream//./\\.}[+~-]" <<<"$all" || true; grep -vE "^([0-9]+:)?${upstream//./\\.}[+~-]" <<<"$all" || true; } )
  for v in $ordered; do
    rm -rf "$dir"/*
    if (cd "$dir" && apt-get "${APT_OPTS[@]}" source --download-only "$name=$v" >&2); then
      local dsc
      dsc=$(ls "$dir"/*.dsc | head -1)
      if (cd "$dir" && dpkg-source --no-check -x "$dsc" tree >&2); then
        echo "$dir/tree"
        return 0
      fi
    fi
  done
  log "no source of $name could be downloaded"
  return 1
}

JOBS=$(nproc)
# The chains' own output goes to their logs; how long each step took goes to the caller's stderr.
# Every function below returns its own status and stops at the first failure without relying on
# errexit, which a caller's `if !` or `||` turns off inside them (scripts/tsan.sh calls them so).
exec 8>&2
step() {
  local name=$1 start=$SECONDS status=0; shift
  "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "[setup] $(date -u +%H:%M:%S) $name failed with status $status" >&8
    return "$status"
  fi
  echo "[setup] $(date -u +%H:%M:%S) $name built in $((SECONDS - start)) s" >&8
}
export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig:$PREFIX/lib/x86_64-linux-gnu/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"

cmake_build() {
  local src=$1; shift
  cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$PREFIX" "$@" >&2 &&
    cmake --build "$src/build" -j "$JOBS" >&2 &&
    cmake --install "$src/build" >&2
}

build_in() {
  local src=$1; shift
  (cd "$src" && "$@" >&2 && make -j "$JOBS" >&2 && make install >&2)
}

build_botan() {
  local src
  src=$(fetch_source botan3 3.7.1) || return
  log "building Botan 3"
  step "Botan 3" build_in "$src" python3 ./configure.py --prefix="$PREFIX" --libdir=lib --minimized-build \
    --enable-modules=system_rng,uuid --disable-static-library --build-targets=shared \
    --without-documentation --no-install-python-module
}

build_sdl() {
  local src
  src=$(fetch_source libsdl3 3.2.10) || return
  log "building SDL3"
  step SDL3 cmake_build "$src" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TESTS=OFF -DSDL_TEST_LIBRARY=OFF \
    -DSDL_EXAMPLES=OFF -DSDL_INSTALL_DOCS=OFF -DSDL_X11=ON -DSDL_WAYLAND=ON -DSDL_OFFSCREEN=ON || return
  src=$(fetch_source libsdl3-ttf 3.2.2) || return
  log "building SDL3_ttf"
  step SDL3_ttf cmake_build "$src" -DSDLTTF_VENDORED=OFF -DSDLTTF_HARFBUZZ=ON -DSDLTTF_PLUTOSVG=OFF -DSDLTTF_SAMPLES=OFF || return
  src=$(fetch_source libsdl3-image 3.2.4) || return
  log "building SDL3_image"
  step SDL3_image cmake_build "$src" -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_BACKEND_STB=OFF -DSDLIMAGE_PNG=ON \
    -DSDLIMAGE_JPG=ON -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_BMP=OFF -DSDLIMAGE_GIF=OFF -DSDLIMAGE_JXL=OFF \
    -DSDLIMAGE_LBM=OFF -DSDLIMAGE_PCX=OFF -DSDLIMAGE_PNM=OFF -DSDLIMAGE_QOI=OFF -DSDLIMAGE_SVG=OFF \
    -DSDLIMAGE_TGA=OFF -DSDLIMAGE_TIF=OFF -DSDLIMAGE_WEBP=OFF -DSDLIMAGE_XCF=OFF -DSDLIMAGE_XPM=OFF \
    -DSDLIMAGE_XV=OFF -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF
}

build_drogon() {
  local src
  src=$(fetch_source trantor 1.5.28) || return
  log "building trantor"
  step trantor cmake_build "$src" -DBUILD_TESTING=OFF -DTRANTOR_USE_TLS=openssl -DBUILD_SHARED_LIBS=ON || return
  src=$(fetch_source drogon 1.9.13) || return
  log "building drogon"
  step drogon cmake_build "$src" -DCMAKE_CXX_STANDARD=20 -DUSE_SUBMODULE=OFF -DBUILD_ORM=OFF -DBUILD_CTL=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_BROTLI=OFF -DBUILD_YAML_CONFIG=OFF \
    -DBUILD_SHARED_LIBS=ON -DCMAKE_UNITY_BUILD=ON
}

# The three chains are independent: build them side by side.
build_botan >"$WORK/botan.log" 2>&1 &
p1=$!
build_sdl >"$WORK/sdl.log" 2>&1 &
p2=$!
build_drogon >"$WORK/drogon.log" 2>&1 &
p3=$!
fail=0
for p in $p1 $p2 $p3; do wait "$p" || fail=1; done
if [ "$fail" -ne 0 ]; then
  for f in botan sdl drogon; do
    log "---- tail of $f.log"; tail -n 30 "$WORK/$f.log" >&2
  done
  log "dependency build failed"
  exit 1
fi
touch "$PREFIX/.complete"
rm -rf "$WORK"
log "dependencies ready in $PREFIX"
echo "$PREFIX"
