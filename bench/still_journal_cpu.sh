#!/usr/bin/env bash
# The real client at rest on the journal page of a year seeded with 100,000 entries, on an Xvfb
# display with the software renderer: the client process's CPU time per second of wall time,
# read from /proc/PID/stat over a still period. It starts the stand-in service on the fixed
# ports, so run it alone there (inside the isolated runner).
#   bench/still_journal_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
BUILD_DIR=$(cd "${1:-build}" && pwd)
STILL_SECONDS=${2:-20}
SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
CLIENT="$BUILD_DIR/stage/bin/kiv_client"
DATA=http://127.0.0.1:5555/__control

work=$(mktemp -d)
OUT=$work
# shellcheck source=bench/client_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/client_session.sh"
trap 'stop_started; rm -rf "$work"' EXIT

start_service "$work/service.log"

# the client's fiscal year starts in April
year=$(date +%Y)
[ "$(date +%-m)" -le 3 ] && year=$((year - 1))
curl -s -o /dev/null --max-time 300 -X POST -H 'Content-Type: application/json' \
  -d "{\"year\": $year, \"count\": 100000}" "$DATA/seed"

# a display of the window's size: the window lies at its origin
start_display || { echo "no X display" >&2; exit 1; }
display=$DISPLAY_NAME
DISPLAY=$display SDL_RENDER_DRIVER=software "$CLIENT" >"$work/client.log" 2>&1 &
client=$!
pids+=("$client")
sleep 5

# the main header's journal icon
DISPLAY=$display python3 - <<'EOF'
import ctypes, time
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
xtst.XTestFakeMotionEvent(display, -1, 25, 25, 0)
x11.XFlush(display)
time.sleep(0.2)
for down in (1, 0):
    xtst.XTestFakeButtonEvent(display, 1, down, 0)
    x11.XFlush(display)
    time.sleep(0.1)
# the pointer leaves the header, to rest over the page
xtst.XTestFakeMotionEvent(display, -1, 600, 400, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF

# the table fetches the year a second after it is built; then its pages are built and painted
for _ in $(seq 120); do
  curl -s "$DATA/requests" | grep -q "/journals/json" && break
  sleep 0.5
done
curl -s "$DATA/requests" | grep -q "/journals/json" || { echo "the journal page never fetched" >&2; exit 1; }
sleep 10

ticks() { awk '{ print $14 + $15 }' "/proc/$client/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$STILL_SECONDS"
after=$(ticks)
end=$(date +%s.%N)
if [ -n "${STILL_SCREENSHOT:-}" ]; then
  DISPLAY=$display python3 - "$STILL_SCREENSHOT" <<'SHOT'
import ctypes, struct, sys, zlib
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
display = x11.XOpenDisplay(None)
w, h = 1024, 768
image = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, w, h, 0xFFFFFFFF, 2)
rows = bytearray()
for y in range(h):
    rows.append(0)
    for x in range(w):
        p = x11.XGetPixel(image, x, y)
        rows += bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
SHOT
fi
awk -v t="$((after - before))" -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "cpu_percent_of_a_core %.2f over %.1f s\n", 100 * t / hz / (e - s), e - s }'
