#!/usr/bin/env bash
# Lists whose length the service decides, in the real client on an Xvfb display: the subsidiary
# book's description list (700 and 10,000 names of 28 characters) and the journal form's
# account-item picker (3,000 items), beside the demo data alone, under the renderer SDL picks on
# the display by itself and under the software renderer. A list captured as one picture of its
# full height passes the longest texture side the renderer takes under X (Mesa: 16,384 px), and
# on the software renderer it makes surfaces of hundreds of MB; neither shows in a headless test
# of a short list, so the real executable is driven as a user would (clicks and wheel turns
# through XTest).
# For each renderer and case it prints one line: the renderers SDL created, the failure lines
# in the client's output ("Texture dimensions", "[SDL CAPTURE]", "NULL POINTER"; and how many a
# second while still), the client's CPU in % of a core over a still period with the list open
# (read from /proc/PID/stat), the frame rate in its title then, the load average at the period's
# start and end, the longest time the client took to answer a window manager's ping, the wheel
# steps to the list's end, whether 60 notches turned in one burst moved the list as far as 60
# turned one a frame, whether a click on the last button chose it, the peak resident size,
# and the screenshots: the list as opened, at its end, after the click (and, when the list went
# back to its top on the choice, at its end again).
# It starts the stand-in service on the fixed ports: run it inside tests/standin/own_network.sh.
#   bench/long_list_client.sh [BUILD_DIR]
# LONG_LIST_OUT: the folder for screenshots and logs (default: a new one under /tmp);
# LONG_LIST_RENDERERS: "x software" by default ("x" sets no SDL_RENDER_DRIVER);
# LONG_LIST_CASES: "demo demo_accounts descriptions700 accounts3000 descriptions10000" by default;
# "longdescriptions" and "longaccounts" are six records of which the last two have names of
# 1,200 and 20,000 characters (a label far wider than any texture a GPU renderer takes);
# "blankdescriptions" and "blankaccounts" six records of which the last has a name of zero-width
# characters only (the font draws nothing of it);
# STILL_SECONDS: the still period (20); LONG_LIST_SCROLL_SECONDS: the longest time the wheel
# turns (600; a frame loop that crawls never gets to the end).
set -euo pipefail
BUILD_DIR=$(cd "${1:-build}" && pwd)
SERVICE="$BUILD_DIR/tests/standin/kiv_standin_service"
CLIENT="$BUILD_DIR/stage/bin/kiv_client"
RENDERERS=${LONG_LIST_RENDERERS:-x software}
CASES=${LONG_LIST_CASES:-demo demo_accounts descriptions700 accounts3000 descriptions10000}
STILL_SECONDS=${STILL_SECONDS:-20}
OUT=${LONG_LIST_OUT:-$(mktemp -d /tmp/long_list_client.XXXXXX)}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
echo "screenshots and logs: $OUT"

# the client's fiscal year starts in April (the stand-in reckons in UTC)
YEAR=$(date -u +%Y)
[ "$(date -u +%-m)" -le 3 ] && YEAR=$((YEAR - 1))

# shellcheck source=bench/client_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/client_session.sh"

# The X side, driven through ctypes: no X tools beyond the libraries SDL itself uses.
cp "$(dirname "${BASH_SOURCE[0]}")/x_client.py" "$OUT/x_client.py"
cat >"$OUT/drive.py" <<'PY'
import os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_client import *  # noqa: E402,F401,F403


def background(w, h, rgb):
    """The colour below the last row of buttons: at the list's end the viewport keeps a line of
    room there, while buttons may cover more of it than the background does."""
    counts = {}
    for at in range((h - 3) * w * 3, h * w * 3, 3):
        key = rgb[at:at + 3]
        counts[key] = counts.get(key, 0) + 1
    return max(counts, key=counts.get)


def near(pixel, colour):
    # captures and the window may paint the same colour a few levels apart
    return all(abs(a - b) <= 4 for a, b in zip(pixel, colour))


def last_button(w, h, rgb):
    """The centre of the last button wholly in view, by rows of pixels that are not the
    background, or None."""
    bg = background(w, h, rgb)
    inked = []
    for y in range(h):
        line = rgb[y * w * 3:(y + 1) * w * 3]
        inked.append(sum(1 for x in range(0, w * 3, 3) if not near(line[x:x + 3], bg)) > 10)
    bands, start = [], None
    for y, on in enumerate(inked + [False]):
        if on and start is None:
            start = y
        elif not on and start is not None:
            bands.append((start, y - 1))
            start = None
    bands = [b for b in bands if b[1] - b[0] >= 10 and b[1] < h - 2 and b[0] > 0]
    if not bands:
        return None
    top, bottom = bands[-1]
    mid = (top + bottom) // 2
    line = rgb[mid * w * 3:(mid + 1) * w * 3]
    segments, start = [], None
    for x in range(w + 1):
        on = x < w and not near(line[x * 3:x * 3 + 3], bg)
        if on and start is None:
            start = x
        elif not on and start is not None:
            segments.append((start, x - 1))
            start = None
    segments = [s for s in segments if s[1] - s[0] >= 16]
    if not segments:
        return None
    left, right = segments[-1]
    return (left + right) // 2, mid


def reds(rgb):
    return sum(1 for at in range(0, len(rgb), 3)
               if rgb[at] >= 180 and rgb[at + 1] <= 90 and rgb[at + 2] <= 90)


def changed(a, b):
    return sum(1 for at in range(0, min(len(a), len(b)), 3) if a[at:at + 3] != b[at:at + 3])


def main():
    kind, prefix, pid, still, *logs = sys.argv[1:]
    pid, still = int(pid), float(still)
    result = {}

    def report():
        for key, value in result.items():
            print(f"{key}={value}")
        sys.stdout.flush()

    def alive():
        return os.path.exists(f"/proc/{pid}") and open(f"/proc/{pid}/stat").read().rsplit(
            ")", 1)[1].split()[0] != "Z"

    pings = []

    def ping_main():
        main_window = window_of(SCREEN_W, SCREEN_H)
        answer = ping(main_window) if main_window else None
        pings.append(answer)
        return answer

    main_window = wait_window(SCREEN_W, SCREEN_H, 20)
    if not main_window:
        result["failure"] = "no_main_window"
        return report()
    time.sleep(1)
    descriptions = kind == "descriptions"
    # the main header's buttons: 仕訳帳 first, 補助簿 second, 50 pixels each
    page_x = 75 if descriptions else 25
    click_in(main_window, page_x, 25)
    # the page's own button opens its operation window, and closes it when it is open
    operation = wait_window(512, 384, 1.5)
    for _ in range(2):
        if operation:
            break
        click_in(main_window, page_x, 25)
        operation = wait_window(512, 384, 10)
    if not operation:
        result["failure"] = "no_operation_window"
        return report()
    time.sleep(1.5)
    if descriptions:
        click_in(operation, 60, 20)  # 選択
        list_window, header, path = operation, 40, "/journal_descriptions/json"
    else:
        # the debit account input: the form's third row, its picker icon at the right end
        input_strip = (operation[1] + 85, operation[2] + 224 - 14, 341, 29)
        strip_before = grab(*input_strip)[2]
        list_window = None
        for _ in range(2):
            click_in(operation, 426 - 11, 224)
            list_window = wait_window(384, 288, 10)
            if list_window:
                break
        if not list_window:
            result["failure"] = "no_picker_window"
            return report()
        header, path = 24, "/account_items/json"
    opened = time.time()
    result["fetched"] = "yes" if wait_requested(path, 60) else "no"
    time.sleep(max(0.0, 5 - (time.time() - opened)) + 3)
    region = (list_window[1], list_window[2] + header, list_window[3], list_window[4] - header)
    centre = (list_window[1] + list_window[3] // 2, list_window[2] + header + region[3] // 2)
    move(*centre)
    time.sleep(2)
    result["ping_open_ms"] = ping_main()
    result["shot_open"] = screenshot(prefix + "_open.png")

    # still: no input at all, the pointer over the list
    time.sleep(1)
    lines_before = marked_lines(logs)
    hz = os.sysconf("SC_CLK_TCK")
    result["load_start"] = loadavg()
    ticks, start = cpu_ticks(pid), time.time()
    time.sleep(still)
    ticks, seconds = cpu_ticks(pid) - ticks, time.time() - start
    result["load_end"] = loadavg()
    result["cpu_percent"] = f"{100 * ticks / hz / seconds:.1f}"
    result["marked_lines_per_s_still"] = f"{(marked_lines(logs) - lines_before) / seconds:.1f}"
    result["title_still"] = title(main_window)

    # to the end: about a notch a frame, in rounds until the list stands still
    budget = float(os.environ.get("LONG_LIST_SCROLL_SECONDS", "600"))

    def to_end():
        steps, began, last = 0, time.time(), grab(*region)[2]
        while time.time() - began < budget and alive():
            wheel(250, pause=0.012)
            steps += 250
            time.sleep(0.5)
            now = grab(*region)[2]
            if now == last:
                # a slow frame loop may still be working through the round
                time.sleep(10)
                now = grab(*region)[2]
                if now == last:
                    break
            last = now
        return steps, time.time() - began

    # 60 notches turned fast (in one burst, several to a frame) move the list as far as 60
    # turned slowly (one every 30 ms, more than a frame): both from the top, the same picture
    def turn(notches, button, pause):
        wheel(notches, button, pause)
        time.sleep(2)

    turn(60, WHEEL_DOWN, 0.03)
    slow = grab(*region)[2]
    result["shot_slow60"] = screenshot(prefix + "_slow60.png")
    turn(200, WHEEL_UP, 0.03)
    top = grab(*region)[2]
    turn(60, WHEEL_DOWN, 0)
    fast = grab(*region)[2]
    result["shot_fast60"] = screenshot(prefix + "_fast60.png")
    turn(200, WHEEL_UP, 0.03)
    result["wheel_60_moved"] = "yes" if changed(top, slow) > 0 else "no"
    result["wheel_60_fast_as_slow"] = "yes" if changed(slow, fast) == 0 else \
        f"no({changed(slow, fast)}_pixels_differ)"

    steps, seconds = to_end()
    result["wheel_steps"] = steps
    result["wheel_seconds"] = f"{seconds:.0f}"
    time.sleep(2)
    result["ping_end_ms"] = ping_main()
    result["shot_end"] = screenshot(prefix + "_end.png")

    w, h, rgb = grab(*region)
    spot = last_button(w, h, rgb)
    if spot is None:
        result["last_button"] = "none_found"
        result["last_chosen"] = "no"
    else:
        result["last_button"] = f"{spot[0]},{spot[1]}"
        reds_before = reds(rgb)
        click(region[0] + spot[0], region[1] + spot[1])
        time.sleep(3)
        result["ping_chosen_ms"] = ping_main()
        result["shot_chosen"] = screenshot(prefix + "_chosen.png")
        if descriptions:
            reds_after = reds(grab(*region)[2])
            result["red_pixels"] = f"{reds_before}->{reds_after}"
            chosen = reds_after > reds_before
            if not chosen:
                # the list may have gone back to its top when it was built again for the choice
                to_end()
                time.sleep(2)
                reds_after = reds(grab(*region)[2])
                result["red_pixels_at_the_end_again"] = reds_after
                result["shot_chosen_end"] = screenshot(prefix + "_chosen_end.png")
                chosen = reds_after > reds_before
        else:
            closed = not window_of(384, 288)
            result["picker_closed"] = "yes" if closed else "no"
            result["input_pixels_changed"] = changed(strip_before, grab(*input_strip)[2])
            chosen = closed and result["input_pixels_changed"] > 0
        result["last_chosen"] = "yes" if chosen else "no"
    answered = [p for p in pings if p is not None]
    result["ping_max_ms"] = max(answered) if len(answered) == len(pings) else "none"
    result["alive"] = "yes" if alive() else "no"
    report()


def probe():
    """The renderer SDL gives a window on this display, and its longest texture side."""
    sdl = ctypes.cdll.LoadLibrary(sys.argv[2])
    sdl.SDL_CreateWindow.restype = c_void_p
    sdl.SDL_CreateWindow.argtypes = [c_char_p, c_int, c_int, ctypes.c_uint64]
    sdl.SDL_CreateRenderer.restype = c_void_p
    sdl.SDL_CreateRenderer.argtypes = [c_void_p, c_char_p]
    sdl.SDL_GetRendererName.restype = c_char_p
    sdl.SDL_GetRendererName.argtypes = [c_void_p]
    sdl.SDL_GetRendererProperties.restype = ctypes.c_uint32
    sdl.SDL_GetRendererProperties.argtypes = [c_void_p]
    sdl.SDL_GetNumberProperty.restype = ctypes.c_int64
    sdl.SDL_GetNumberProperty.argtypes = [ctypes.c_uint32, c_char_p, ctypes.c_int64]
    sdl.SDL_GetError.restype = c_char_p
    if not sdl.SDL_Init(0x20):
        print("renderer_probe_failed", sdl.SDL_GetError().decode())
        return
    window = sdl.SDL_CreateWindow(b"probe", 64, 64, 0x8)
    renderer = sdl.SDL_CreateRenderer(window, None)
    if not renderer:
        print("renderer_probe_failed", sdl.SDL_GetError().decode())
        return
    name = sdl.SDL_GetRendererName(renderer).decode()
    side = sdl.SDL_GetNumberProperty(sdl.SDL_GetRendererProperties(renderer),
                                     b"SDL.renderer.max_texture_size", 0)
    gl = ""
    if name.startswith("opengl"):
        libgl = ctypes.cdll.LoadLibrary("libGL.so.1")
        libgl.glGetString.restype = c_char_p
        libgl.glGetString.argtypes = [c_uint]
        text = libgl.glGetString(0x1F01)
        gl = f" gl_renderer='{text.decode() if text else '?'}'"
    print(f"renderer={name} max_texture_size={side}{gl}")


if __name__ == "__main__":
    probe() if sys.argv[1] == "probe" else main()
PY

# Records for the year, posted one by one as the client's forms would, then the request log
# emptied so that only the client's requests are in it.
add_records() {
  python3 - "$1" "$2" "$YEAR" <<'PY'
import http.client, json, os, sys
kind, count, year = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
digits = "０１２３４５６７８９"
def tail(i):
    return "".join(digits[int(d)] for d in f"{i:05d}")
def long_name(i, name):
    # the blank-name cases: the last name only characters the font draws nothing of
    if os.environ.get("BLANK_NAMES") == "1":
        return "\u200b\u200d\u2060\ufeff\u00ad" if i + 1 == count else name
    # the long-name cases: the last but one 1,200 characters, the last 20,000, each ending in its
    # number so the cut shows where it falls
    if os.environ.get("LONG_NAMES") != "1" or i + 2 < count:
        return name
    length = 1200 if i + 2 == count else 20000
    return name[:2] + "長" * (length - len(name)) + name[2:]
def colour(i):
    # the first and the last told apart from the rest by their faces
    return "#e08080" if i == 0 else "#80e080" if i + 1 == count else "#a0b0c0"
connection = http.client.HTTPConnection("127.0.0.1", 5555, timeout=30)
for i in range(count):
    if kind == "descriptions":
        path = "/journal_descriptions/json"
        record = {"id": 0, "prev_id": 0, "year": year, "rank": i,
                  "name": long_name(i, "摘要" + "あ" * 21 + tail(i)), "classify": "", "color": colour(i)}
    else:
        path = "/account_items/json"
        record = {"id": 0, "year": year, "code": 10000 + i, "name": long_name(i, "科目" + tail(i)),
                  "category": 1 + i % 5, "color": colour(i)}
    connection.request("POST", path, json.dumps(record, ensure_ascii=False).encode(),
                       {"Content-Type": "application/json"})
    answer = connection.getresponse()
    answer.read()
    if answer.status != 200:
        sys.exit(f"{path} answered {answer.status} to record {i}")
connection.request("DELETE", "/__control/requests")
connection.getresponse().read()
PY
}

# one key of a run's results
value() { sed -n "s/^$2=//p" "$1.result.txt" | head -n 1; }

SDL_LIBRARY=$(ldd "$CLIENT" | awk '/libSDL3\.so/ { print $3; exit }')
summary=()
ROW='%-8s %-17s %-19s %7s %7s %7s %7s %6s %4s %-15s %-15s %8s %6s %4s %6s %5s %s\n'

run_case() {
  local renderer=$1 case_name=$2 kind count
  case $case_name in
    demo) kind=descriptions count=0 ;;
    demo_accounts) kind=accounts count=0 ;;
    longdescriptions) kind=descriptions count=6 ;;
    longaccounts) kind=accounts count=6 ;;
    blankdescriptions) kind=descriptions count=6 ;;
    blankaccounts) kind=accounts count=6 ;;
    descriptions*) kind=descriptions count=${case_name#descriptions} ;;
    accounts*) kind=accounts count=${case_name#accounts} ;;
    *) echo "unknown case $case_name" >&2; return 1 ;;
  esac
  local prefix="$OUT/${renderer}_${case_name}"
  start_service "$prefix.service.log"
  local long=0 blank=0
  [[ $case_name == long* ]] && long=1
  [[ $case_name == blank* ]] && blank=1
  if [ "$count" -gt 0 ]; then LONG_NAMES=$long BLANK_NAMES=$blank add_records "$kind" "$count"; else
    curl -s -o /dev/null -X DELETE http://127.0.0.1:5555/__control/requests
  fi
  start_display || return 1
  local driver=()
  [ "$renderer" = software ] && driver=(SDL_RENDER_DRIVER=software)
  DISPLAY=$DISPLAY_NAME env "${driver[@]}" python3 "$OUT/drive.py" probe "$SDL_LIBRARY" \
    >"$prefix.probe.txt" 2>"$prefix.probe.err" || true
  # SDL names the renderer it created at the info level of its render category
  DISPLAY=$DISPLAY_NAME SDL_LOGGING=render=info env "${driver[@]}" "$CLIENT" \
    >"$prefix.client.out" 2>"$prefix.client.err" &
  local client=$!
  pids+=("$client")
  sleep 5
  DISPLAY=$DISPLAY_NAME python3 "$OUT/drive.py" "$kind" "$prefix" "$client" "$STILL_SECONDS" \
    "$prefix.client.out" "$prefix.client.err" >"$prefix.result.txt" 2>"$prefix.drive.err" || true
  local rss
  rss=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$client/status" 2>/dev/null || echo gone)
  stop_started
  local texture capture null created
  texture=$(cat "$prefix.client.out" "$prefix.client.err" | grep -c "Texture dimensions" || true)
  capture=$(cat "$prefix.client.out" "$prefix.client.err" | grep -c "\[SDL CAPTURE\]" || true)
  null=$(cat "$prefix.client.out" "$prefix.client.err" | grep -c "NULL POINTER" || true)
  created=$(grep -o "Created renderer: [a-z0-9_]*" "$prefix.client.err" | sort | uniq -c |
    awk '{ printf "%s%sx%s", sep, $4, $1; sep = "," }')
  {
    echo "probe $(cat "$prefix.probe.txt")"
    cat "$prefix.result.txt"
    echo "renderers_created=$created peak_rss_MB=$rss"
    echo "lines: texture_dimensions=$texture sdl_capture=$capture null_pointer=$null"
    echo "wheel: 60 notches moved the list: $(value "$prefix" wheel_60_moved); fast as far as slow: $(value "$prefix" wheel_60_fast_as_slow)"
    if [ -s "$prefix.drive.err" ]; then
      echo "driver errors:"
      cat "$prefix.drive.err"
    fi
  } | tee "$prefix.details.txt" | sed "s/^/  [$renderer $case_name] /"
  local shots="" shot file
  for shot in open slow60 fast60 end chosen chosen_end; do
    file=$(value "$prefix" "shot_$shot")
    [ -n "$file" ] && shots+=" $(basename "$file")"
  done
  # shellcheck disable=SC2059
  summary+=("$(printf "$ROW" "$renderer" "$case_name" "${created:-?}" "$texture" "$capture" \
    "$null" "$(value "$prefix" marked_lines_per_s_still)" "$(value "$prefix" cpu_percent)" \
    "$(value "$prefix" title_still | sed -n 's/.*fps(\([0-9.]*\)).*/\1/p')" \
    "$(value "$prefix" load_start)" "$(value "$prefix" load_end)" \
    "$(value "$prefix" ping_max_ms)" "$(value "$prefix" wheel_steps)" \
    "$(value "$prefix" last_chosen)" "$rss" "$(value "$prefix" alive)" "$shots")")
}

for renderer in $RENDERERS; do
  for case_name in $CASES; do
    run_case "$renderer" "$case_name" || { stop_started; echo "$renderer $case_name failed" >&2; }
  done
done

echo
echo "screenshots in $OUT; created: the renderers SDL made, one a window (a software run also"
echo "makes an opengl one a window: SDL shows the software renderer's surface through it)"
# shellcheck disable=SC2059
printf "$ROW" renderer case created texture capture nullptr lines/s cpu% fps load_start load_end \
  ping_ms wheel last rss_MB alive " screenshots"
printf '%s\n' "${summary[@]}"
