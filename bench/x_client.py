"""The real client on an X display, driven as a user would: its windows found by their size,
clicks and wheel turns through XTest, screenshots, the window manager's ping, the frame rate in
its title, the stand-in's request log, the client's CPU ticks and the load average. Only the X
libraries SDL itself uses; no X tools."""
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

# A window can go between the query of the tree and the look at it (the client opens and closes
# windows of its own): such an error is passed over, where Xlib's own handler would end the driver
# and leave the client undriven. The handler is kept here, alive as long as the module.
XErrorHandler = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
x11.XSetErrorHandler.restype = c_void_p
x11.XSetErrorHandler.argtypes = [XErrorHandler]
_pass_over_x_errors = XErrorHandler(lambda _display, _error: 0)
x11.XSetErrorHandler(_pass_over_x_errors)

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


WHEEL_DOWN, WHEEL_UP = 5, 4


def wheel(notches, button=WHEEL_DOWN, pause=0.0):
    """Turns the wheel where the pointer is: `notches` presses of the wheel's button, `pause`
    seconds after each (none: all in one burst)."""
    for _ in range(notches):
        for down in (1, 0):
            xtst.XTestFakeButtonEvent(display, button, down, 0)
        x11.XFlush(display)
        if pause:
            time.sleep(pause)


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
