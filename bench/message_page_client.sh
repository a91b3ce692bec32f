#!/usr/bin/env bash
# The system-message page of the real client on an Xvfb display, holding as many messages as the
# store keeps (10,000), given through the stand-in's batch-log channel (bench/push_messages.sh:
# a frame that is not JSON becomes a message). Then the page is opened, turned with the wheel
# from its first row to its last, and left. The client's resident size is read from /proc at each
# of those points, so that rows that stay built after they scrolled out of view, or after the
# page was left, show as memory that does not come back.
# Prints one line per point: the resident size in MB and the load average; the last screenshot
# shows the last messages (rows of 22 pixels, 66 a notch: 3,333 notches pass 10,000 rows).
# It starts the stand-in service on the fixed ports: run it inside tests/standin/own_network.sh.
#   bench/message_page_client.sh [BUILD_DIR]
# MESSAGE_PAGE_OUT: the folder for screenshots and logs (default: a new one under /tmp);
# MESSAGE_COUNT: the messages given (10000);
# MESSAGE_NOTCHES: the wheel notches turned on the page (5000);
# SDL_RENDER_DRIVER picks the renderer as usual.
set -euo pipefail
BUILD_DIR=$(cd "${1:-build}" && pwd)
SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
CLIENT="$BUILD_DIR/stage/bin/kiv_client"
COUNT=${MESSAGE_COUNT:-10000}
NOTCHES=${MESSAGE_NOTCHES:-5000}
OUT=${MESSAGE_PAGE_OUT:-$(mktemp -d /tmp/message_page_client.XXXXXX)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
echo "screenshots and logs: $OUT"

# shellcheck source=bench/client_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/client_session.sh"

cp "$(dirname "${BASH_SOURCE[0]}")/x_client.py" "$(dirname "${BASH_SOURCE[0]}")/push_messages.sh" "$OUT/"
cat >"$OUT/drive.py" <<'PY'
import os, subprocess, sys, time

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
    # the stand-in's batch-log channel: every frame that is not JSON becomes one message
    began = time.time()
    pushed = subprocess.run(["bash", os.path.join(os.path.dirname(prefix), "push_messages.sh"),
                             str(count)], capture_output=True, text=True)
    print(f"pushed: {pushed.stdout.strip()} seconds={time.time() - began:.0f}")
    point("messages_made")
    # the bell: the right-hand actions end with 通知 and 終了, 50 pixels each
    click_in(main_window, SCREEN_W - 75, 25)
    point("page_open")
    move(main_window[1] + SCREEN_W // 2, main_window[2] + SCREEN_H // 2)
    # the rows' texts repeat within a second, so the screen cannot tell when the end is reached:
    # the notches are counted instead, one every 20 ms (more than a frame), enough for all rows
    wheel(notches, pause=0.02)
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

start_service "$OUT/service.log"
start_display || { echo "no display" >&2; exit 1; }
DISPLAY=$DISPLAY_NAME "$CLIENT" >"$OUT/client.out" 2>"$OUT/client.err" &
client=$!
pids+=("$client")
sleep 3
DISPLAY=$DISPLAY_NAME python3 "$OUT/drive.py" "$OUT/shot" "$client" "$COUNT" "$NOTCHES" | tee "$OUT/result.txt"
echo "texture_dimension_lines=$(cat "$OUT/client.out" "$OUT/client.err" | grep -c 'Texture dimensions' || true)"
