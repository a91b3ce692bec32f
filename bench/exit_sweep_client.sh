#!/usr/bin/env bash
# The shutdown button pressed at a sweep of moments after the journal page asked for its list, in
# the real client on an Xvfb display, over a year of 100,000 journal entries: the answer (about
# 48 MB) is then on its way, being read, being turned into records off the network loop, or its
# first page being built, and the program's end must wait for each of them. Every try must end
# with exit code 0 and without a sanitizer report, a "pure virtual method called" or a
# "terminate called" line.
# For each build it prints one line per try (the delay, the exit code or "hung", the report lines
# found) and a summary: tries, clean exits, reports, hangs, with the load average before and
# after. A sanitizer build (a folder configured with KIV_SANITIZE) runs with the options of
# scripts/sanitizer-env.sh.
# It starts the stand-in service on the fixed ports: run it inside tests/standin/own_network.sh.
#   bench/exit_sweep_client.sh [BUILD_DIR ...]        (default: build build-asan, those that exist)
# EXIT_SWEEP_DELAYS: the delays in ms (default "0 50 100 ... 1500"); EXIT_SWEEP_OUT: the folder
# for the logs (default: a new one under /tmp); EXIT_SWEEP_END: "button" (default) presses the
# shutdown button, "display" ends the X server instead, so that the display's library ends the
# client through exit() (its exit code is then the library's, 1; a clean end is that code and no
# report).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "$#" -gt 0 ]; then
  BUILDS=("$@")
else
  BUILDS=()
  for dir in build build-asan; do [ -d "$ROOT/$dir" ] && BUILDS+=("$ROOT/$dir"); done
fi
DELAYS=${EXIT_SWEEP_DELAYS:-$(seq -s ' ' 0 50 1500)}
END=${EXIT_SWEEP_END:-button}
OUT=${EXIT_SWEEP_OUT:-$(mktemp -d /tmp/exit_sweep_client.XXXXXX)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
echo "logs: $OUT"
DATA=http://127.0.0.1:5555/__control
REPORTED='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: ThreadSanitizer|pure virtual method called|terminate called'

# the client's fiscal year starts in April (the stand-in reckons in UTC)
YEAR=$(date -u +%Y)
[ "$(date -u +%-m)" -le 3 ] && YEAR=$((YEAR - 1))

cp "$ROOT/bench/x_client.py" "$OUT/x_client.py"
# Opens the journal page, waits for its list request, waits the delay and presses the shutdown
# button (again while the client runs: a loaded machine may map the window late).
cat >"$OUT/drive.py" <<'PY'
import os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_client import *  # noqa: E402,F401,F403


def alive(pid):
    try:
        state = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


pid, delay, path = int(sys.argv[1]), float(sys.argv[2]) / 1000, sys.argv[3]
main_window = wait_window(SCREEN_W, SCREEN_H, 60)
if not main_window:
    print("failure=no_main_window")
    sys.exit(0)
time.sleep(1)
end = time.time() + 60
asked = False
while time.time() < end and not asked:
    click_in(main_window, 25, 25)
    page_end = time.time() + 5
    while time.time() < page_end and not asked:
        asked = requested(path)
        if not asked:
            time.sleep(0.01)
if not asked:
    print("failure=no_request")
    sys.exit(0)
time.sleep(delay)
if len(sys.argv) > 4 and sys.argv[4] == "display":
    sys.exit(0)
for _ in range(20):
    if not alive(pid):
        break
    click_in(main_window, 999, 25)
    gone = time.time() + 2
    while time.time() < gone and alive(pid):
        time.sleep(0.05)
PY

# Whether the process runs (a zombie, or one already reaped, does not).
running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$state" != Z ]
}

# shellcheck source=bench/client_session.sh
source "$ROOT/bench/client_session.sh"

start_display || { echo "no X display" >&2; exit 1; }
display_pid=${pids[-1]}
for BUILD_DIR in "${BUILDS[@]}"; do
  BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
  name=$(basename "$BUILD_DIR")
  SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
  CLIENT="$BUILD_DIR/stage/bin/kiv_client"
  start_service "$OUT/$name-service.log"
  curl -s -o /dev/null --max-time 600 -X POST -H 'Content-Type: application/json' \
    -d "{\"year\": $YEAR, \"count\": 100000}" "$DATA/seed"
  sanitized=0
  grep -q '^KIV_SANITIZE:STRING=.' "$BUILD_DIR/CMakeCache.txt" && sanitized=1
  tries=0 clean=0 reports=0 hangs=0
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  for delay in $DELAYS; do
    log="$OUT/$name-$delay.log"
    curl -s -o /dev/null -X DELETE "$DATA/requests"
    (
      # shellcheck source=scripts/sanitizer-env.sh
      [ "$sanitized" = 1 ] && source "$ROOT/scripts/sanitizer-env.sh"
      cd /tmp
      exec env DISPLAY="$DISPLAY_NAME" SDL_RENDER_DRIVER=software "$CLIENT" >"$log" 2>&1
    ) &
    client=$!
    DISPLAY=$DISPLAY_NAME python3 "$OUT/drive.py" "$client" "$delay" /journals/json \
      "$END" >"$OUT/$name-$delay.drive" 2>&1 || true
    if [ "$END" = display ]; then
      # the display goes while the client runs: its library ends the client through exit()
      kill "$display_pid" 2>/dev/null || true
    fi
    # the end of a sanitizer build includes its leak check
    for _ in $(seq 600); do
      running "$client" || break
      sleep 0.1
    done
    code=hung
    if running "$client"; then
      kill -ABRT "$client" 2>/dev/null || true
      wait "$client" 2>/dev/null || true
      hangs=$((hangs + 1))
    else
      set +e
      wait "$client"
      code=$?
      set -e
    fi
    found=$(grep -cE "$REPORTED" "$log" || true)
    tries=$((tries + 1))
    [ "$found" -gt 0 ] && reports=$((reports + 1))
    expected=0
    [ "$END" = display ] && expected=1
    [ "$code" = "$expected" ] && [ "$found" = 0 ] && clean=$((clean + 1))
    if [ "$END" = display ]; then
      start_display || { echo "no X display" >&2; exit 1; }
      display_pid=${pids[-1]}
    fi
    echo "$name delay=${delay}ms exit=$code report_lines=$found $(tr '\n' ' ' <"$OUT/$name-$delay.drive")"
  done
  load_after=$(cut -d' ' -f1-3 /proc/loadavg)
  echo "$name ($END): tries=$tries clean_exits=$clean reports=$reports hangs=$hangs load_before=($load_before) load_after=($load_after)"
  stop_started
  start_display || { echo "no X display" >&2; exit 1; }
  display_pid=${pids[-1]}
done
