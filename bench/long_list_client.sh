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
# steps to the list's end, whether a click on the last button chose it, the peak resident size,
# and the screenshots: the list as opened, at its end, after the click (and, when the list went
# back to its top on the choice, at its end again).
# It starts the stand-in service on the fixed ports: run it inside tests/standin/own_network.sh.
#   bench/long_list_client.sh [BUILD_DIR]
# LONG_LIST_OUT: the folder for screenshots and logs (default: a new one under /tmp);
# LONG_LIST_RENDERERS: "x software" by default ("x" sets no SDL_RENDER_DRIVER);
# LONG_LIST_CASES: "demo demo_accounts descriptions700 accounts3000 descriptions10000" by default;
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

pids=()
stop_started() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap stop_started EXIT

# The X side, driven through ctypes: no X tools beyond the libraries SDL itself uses.
cat >"$OUT/drive.py" <<'PY'
import ctypes, http.client, json, os, struct, sys, time, zlib
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")


class XImage(ctypes.Structure):
    _fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int),
                ("data", c_void_p), ("byte_order", c_int), ("bitmap_unit", c_int),
                ("bitmap_bit_order", c_int), ("bitmap_pad", c_int), ("depth", c_int),
                ("bytes_per_line", c_int), ("bits_per_pixel", c_int), ("red_mask", c_ulong),
                ("green_mask", c_ulong), ("blue_mask", c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int),
                ("border_width", c_int), ("depth", c_int), ("visual", c_void_p),
                ("root", c_ulong), ("klass", c_int), ("bit_gravity", c_int),
                ("win_gravity", c_int), ("backing_store", c_int), ("backing_planes", c_ulong),
                ("backing_pixel", c_ulong), ("save_under", c_int), ("colormap", c_ulong),
                ("map_installed", c_int), ("map_state", c_int), ("all_event_masks", c_long),
                ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("window", c_ulong), ("message_type", c_ulong),
                ("format", c_int), ("data", c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xclient", XClientMessageEvent), ("pad", c_long * 24)]


x11.XOpenDisplay.restype = c_void_p
x11.XOpenDisplay.argtypes = [c_char_p]
x11.XDefaultRootWindow.restype = c_ulong
x11.XDefaultRootWindow.argtypes = [c_void_p]
x11.XQueryTree.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_ulong),
                           POINTER(POINTER(c_ulong)), POINTER(c_uint)]
x11.XGetWindowAttributes.argtypes = [c_void_p, c_ulong, POINTER(XWindowAttributes)]
x11.XTranslateCoordinates.argtypes = [c_void_p, c_ulong, c_ulong, c_int, c_int, POINTER(c_int),
                                      POINTER(c_int), POINTER(c_ulong)]
x11.XFree.argtypes = [c_void_p]
x11.XGetImage.restype = POINTER(XImage)
x11.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
x11.XDestroyImage.argtypes = [POINTER(XImage)]
x11.XFlush.argtypes = [c_void_p]
x11.XSync.argtypes = [c_void_p, c_int]
x11.XInternAtom.restype = c_ulong
x11.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x11.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
x11.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, POINTER(XEvent)]
x11.XPending.argtypes = [c_void_p]
x11.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong,
                                   POINTER(c_ulong), POINTER(c_int), POINTER(c_ulong),
                                   POINTER(c_ulong), POINTER(POINTER(ctypes.c_ubyte))]
x11.XNextEvent.argtypes = [c_void_p, POINTER(XEvent)]
xtst.XTestFakeMotionEvent.argtypes = [c_void_p, c_int, c_int, c_int, c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]

display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
SCREEN_W, SCREEN_H = 1024, 768


def windows():
    """The viewable top-level windows: (id, x, y, width, height) on the root."""
    r, p, children, n = c_ulong(), c_ulong(), POINTER(c_ulong)(), c_uint()
    x11.XQueryTree(display, root, byref(r), byref(p), byref(children), byref(n))
    found = []
    for i in range(n.value):
        attributes = XWindowAttributes()
        if not x11.XGetWindowAttributes(display, children[i], byref(attributes)):
            continue
        if attributes.map_state != 2:
            continue
        x, y, child = c_int(), c_int(), c_ulong()
        x11.XTranslateCoordinates(display, children[i], root, 0, 0, byref(x), byref(y),
                                  byref(child))
        found.append((children[i], x.value, y.value, attributes.width, attributes.height))
    if n.value:
        x11.XFree(children)
    return found


def window_of(width, height):
    for w in windows():
        if w[3] == width and w[4] == height:
            return w
    return None


def wait_window(width, height, seconds):
    end = time.time() + seconds
    while time.time() < end:
        w = window_of(width, height)
        if w:
            return w
        time.sleep(0.2)
    return None


def move(x, y):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)


def click(x, y):
    move(x, y)
    time.sleep(0.2)
    for down in (1, 0):
        xtst.XTestFakeButtonEvent(display, 1, down, 0)
        x11.XFlush(display)
        time.sleep(0.1)


def click_in(window, x, y):
    click(window[1] + x, window[2] + y)


def grab(x, y, w, h):
    """Pixels of the screen as RGB bytes, rows top to bottom."""
    x0, y0 = max(0, x), max(0, y)
    w, h = min(w, SCREEN_W - x0), min(h, SCREEN_H - y0)
    image = x11.XGetImage(display, root, x0, y0, w, h, 0xFFFFFFFF, 2)
    i = image.contents
    raw = ctypes.string_at(i.data, i.bytes_per_line * h)
    rgb = bytearray(w * h * 3)
    for row in range(h):
        line = raw[row * i.bytes_per_line:row * i.bytes_per_line + w * 4]
        at = row * w * 3
        rgb[at:at + w * 3:3] = line[2::4]
        rgb[at + 1:at + w * 3:3] = line[1::4]
        rgb[at + 2:at + w * 3:3] = line[0::4]
    x11.XDestroyImage(image)
    return w, h, bytes(rgb)


def write_png(path, w, h, rgb):
    rows = b"".join(b"\x00" + rgb[y * w * 3:(y + 1) * w * 3] for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def screenshot(path):
    write_png(path, *grab(0, 0, SCREEN_W, SCREEN_H))
    return path


# A window manager's ping: SDL answers it from its event pump, so the time to the answer is the
# time the frame loop takes to come round to its input.
ping_display = x11.XOpenDisplay(None)
x11.XSelectInput(ping_display, x11.XDefaultRootWindow(ping_display), 1 << 19)
WM_PROTOCOLS = x11.XInternAtom(ping_display, b"WM_PROTOCOLS", 0)
NET_WM_PING = x11.XInternAtom(ping_display, b"_NET_WM_PING", 0)
ping_cookie = [1000]


def ping(window, seconds=10.0):
    """Milliseconds until the window's client answered, or None."""
    ping_cookie[0] += 1
    event = XEvent()
    event.xclient.type = 33
    event.xclient.window = window[0]
    event.xclient.message_type = WM_PROTOCOLS
    event.xclient.format = 32
    event.xclient.data[0] = NET_WM_PING
    event.xclient.data[1] = ping_cookie[0]
    event.xclient.data[2] = window[0]
    start = time.time()
    x11.XSendEvent(ping_display, window[0], 0, 0, byref(event))
    x11.XFlush(ping_display)
    answer = XEvent()
    while time.time() - start < seconds:
        while x11.XPending(ping_display):
            x11.XNextEvent(ping_display, byref(answer))
            c = answer.xclient
            if (answer.type == 33 and c.message_type == WM_PROTOCOLS
                    and c.data[0] == NET_WM_PING and c.data[1] == ping_cookie[0]):
                return round((time.time() - start) * 1000, 1)
        time.sleep(0.005)
    return None


def title(window):
    """The window's title as SDL sets it (UTF-8): the client shows its frame rate there."""
    kind, size, items, after = c_ulong(), c_int(), c_ulong(), c_ulong()
    text = POINTER(ctypes.c_ubyte)()
    x11.XGetWindowProperty(display, window[0], x11.XInternAtom(display, b"_NET_WM_NAME", 0), 0,
                           256, 0, x11.XInternAtom(display, b"UTF8_STRING", 0), byref(kind),
                           byref(size), byref(items), byref(after), byref(text))
    value = ctypes.string_at(text, items.value).decode("utf-8", "replace") if text else ""
    if text:
        x11.XFree(text)
    return value.replace(" ", "_")


def requested(path):
    """Whether the stand-in has received a GET of `path` since its log was cleared."""
    try:
        connection = http.client.HTTPConnection("127.0.0.1", 5555, timeout=10)
        connection.request("GET", "/__control/requests")
        log = json.loads(connection.getresponse().read())
        connection.close()
    except (OSError, ValueError):
        return False
    return any(e.get("kind") == "http" and e.get("method") == "GET" and e.get("path") == path
               for e in log)


def wait_requested(path, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if requested(path):
            return True
        time.sleep(0.5)
    return False


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def loadavg():
    with open("/proc/loadavg") as f:
        return "/".join(f.read().split()[:3])


def marked_lines(logs):
    count = 0
    for log in logs:
        with open(log, "rb") as f:
            for line in f:
                if b"Texture dimensions" in line or b"[SDL CAPTURE]" in line or \
                        b"NULL POINTER" in line:
                    count += 1
    return count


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

    # to the end: a wheel step a frame (a frame takes the last wheel event it pumps), in rounds
    # until the list stands still
    budget = float(os.environ.get("LONG_LIST_SCROLL_SECONDS", "600"))

    def to_end():
        steps, began, last = 0, time.time(), grab(*region)[2]
        while time.time() - began < budget and alive():
            for _ in range(250):
                for down in (1, 0):
                    xtst.XTestFakeButtonEvent(display, 5, down, 0)
                x11.XFlush(display)
                time.sleep(0.012)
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
import http.client, json, sys
kind, count, year = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
digits = "０１２３４５６７８９"
def tail(i):
    return "".join(digits[int(d)] for d in f"{i:05d}")
def colour(i):
    # the first and the last told apart from the rest by their faces
    return "#e08080" if i == 0 else "#80e080" if i + 1 == count else "#a0b0c0"
connection = http.client.HTTPConnection("127.0.0.1", 5555, timeout=30)
for i in range(count):
    if kind == "descriptions":
        path = "/journal_descriptions/json"
        record = {"id": 0, "prev_id": 0, "year": year, "rank": i,
                  "name": "摘要" + "あ" * 21 + tail(i), "classify": "", "color": colour(i)}
    else:
        path = "/account_items/json"
        record = {"id": 0, "year": year, "code": 10000 + i, "name": "科目" + tail(i),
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

start_display() {
  local n
  for _ in $(seq 20); do
    n=$((200 + RANDOM % 500))
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        DISPLAY_NAME=":$n"
        return 0
      fi
      sleep 0.2
    done
  done
  return 1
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
    descriptions*) kind=descriptions count=${case_name#descriptions} ;;
    accounts*) kind=accounts count=${case_name#accounts} ;;
    *) echo "unknown case $case_name" >&2; return 1 ;;
  esac
  local prefix="$OUT/${renderer}_${case_name}"
  "$SERVICE" >"$prefix.service.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    curl -s -o /dev/null -X POST http://127.0.0.1:5555/__control/reset && break
    sleep 0.2
  done
  if [ "$count" -gt 0 ]; then add_records "$kind" "$count"; else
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
    if [ -s "$prefix.drive.err" ]; then
      echo "driver errors:"
      cat "$prefix.drive.err"
    fi
  } | tee "$prefix.details.txt" | sed "s/^/  [$renderer $case_name] /"
  local shots="" shot file
  for shot in open end chosen chosen_end; do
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
