#!/usr/bin/env bash
# The system-message page of the real client on an Xvfb display, holding as many messages as the
# store keeps (10,000). They are made as a user could: the account-item page's filter, with its
# code field empty, refuses every click on the field's filter button with a message. Then the
# page is opened, turned with the wheel from its first row to its last, and left. The client's
# resident size is read from /proc at each of those points, so that rows that stay built after
# they scrolled out of view, or after the page was left, show as memory that does not come back.
# Prints one line per point: the resident size in MB and the load average; the last screenshot
# shows the last messages (rows of 22 pixels, 66 a notch: 3,333 notches pass 10,000 rows).
# It starts the stand-in service on the fixed ports: run it inside tests/standin/own_network.sh.
#   bench/message_page_client.sh [BUILD_DIR]
# MESSAGE_PAGE_OUT: the folder for screenshots and logs (default: a new one under /tmp);
# MESSAGE_CLICKS: the refused clicks (12000; a few land in one frame and count once);
# MESSAGE_NOTCHES: the wheel notches turned on the page (5000);
# SDL_RENDER_DRIVER picks the renderer as usual.
set -euo pipefail
BUILD_DIR=$(cd "${1:-build}" && pwd)
SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
CLIENT="$BUILD_DIR/stage/bin/kiv_client"
COUNT=${MESSAGE_CLICKS:-12000}
NOTCHES=${MESSAGE_NOTCHES:-5000}
OUT=${MESSAGE_PAGE_OUT:-$(mktemp -d /tmp/message_page_client.XXXXXX)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
echo "screenshots and logs: $OUT"

pids=()
stop_started() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap stop_started EXIT

cp "$(dirname "${BASH_SOURCE[0]}")/x_client.py" "$OUT/x_client.py"
cat >"$OUT/drive.py" <<'PY'
import os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_client import *  # noqa: E402,F401,F403

def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return round(int(line.split()[1]) / 1024, 1)
    return None


def main():
    prefix, pid, count, notches = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    points = []

    def point(name, **extra):
        time.sleep(3)
        points.append((name, rss_mb(pid), loadavg(), extra))
        screenshot(f"{prefix}_{name}.png")

    main_window = wait_window(SCREEN_W, SCREEN_H, 20)
    if not main_window:
        print("failure=no_main_window")
        return
    time.sleep(1)
    point("start")
    # the account-item page's own button (the last on the left) opens its operation window; its
    # third icon shows the filter, whose second row (番号) has its filter button at the right end
    click_in(main_window, 275, 25)
    operation = wait_window(512, 384, 10)
    if not operation:
        print("failure=no_operation_window")
        return
    time.sleep(2)
    click_in(operation, 99, 20)
    time.sleep(2)
    move(operation[1] + 412, operation[2] + 156)
    time.sleep(0.5)
    began = time.time()
    for _ in range(count):
        for down in (1, 0):
            xtst.XTestFakeButtonEvent(display, 1, down, 0)
        x11.XFlush(display)
        time.sleep(0.012)
    print(f"clicks={count} seconds={time.time() - began:.0f}")
    point("messages_made")
    # the bell: the right-hand actions end with 通知 and 終了, 50 pixels each
    click_in(main_window, SCREEN_W - 75, 25)
    point("page_open")
    move(main_window[1] + SCREEN_W // 2, main_window[2] + SCREEN_H // 2)
    # the rows' texts repeat within a second, so the screen cannot tell when the end is reached:
    # the notches are counted instead, one every 20 ms (more than a frame), enough for all rows
    for _ in range(notches):
        for down in (1, 0):
            xtst.XTestFakeButtonEvent(display, 5, down, 0)
        x11.XFlush(display)
        time.sleep(0.02)
    point("page_end", notches=notches)
    # away to the account-item page (the last page button)
    click_in(main_window, 275, 25)
    point("page_left")
    time.sleep(10)
    point("page_left_later")
    for name, rss, load, extra in points:
        more = "".join(f" {k}={v}" for k, v in extra.items())
        print(f"{name}: rss_MB={rss} load={load}{more}")


main()
PY

"$SERVICE" >"$OUT/service.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  curl -s -o /dev/null -X POST http://127.0.0.1:5555/__control/reset && break
  sleep 0.2
done
DISPLAY_NAME=""
for _ in $(seq 20); do
  n=$((200 + RANDOM % 500))
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then DISPLAY_NAME=":$n"; break 2; fi
    sleep 0.2
  done
done
[ -n "$DISPLAY_NAME" ] || { echo "no display" >&2; exit 1; }
DISPLAY=$DISPLAY_NAME "$CLIENT" >"$OUT/client.out" 2>"$OUT/client.err" &
client=$!
pids+=("$client")
sleep 3
DISPLAY=$DISPLAY_NAME python3 "$OUT/drive.py" "$OUT/shot" "$client" "$COUNT" "$NOTCHES" | tee "$OUT/result.txt"
echo "texture_dimension_lines=$(cat "$OUT/client.out" "$OUT/client.err" | grep -c 'Texture dimensions' || true)"
