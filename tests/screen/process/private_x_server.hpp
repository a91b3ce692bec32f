#pragma once
// An X server of the test's own for the real executable, and the clicks the tests make on it
// through the X test extension.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "client_process.hpp"

// Xlib defines None, Bool, True and False as macros: after every other header.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace kiv::test {

// An X server of 1024 x 768 (the main window, centred, then fills it) on a display number
// that the server picks itself and reports through a pipe, so parallel runs never meet.
class PrivateXServer {
  public:
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
            char buffer[16];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        if (const auto end = number.find('\n'); end != std::string::npos)
            display_ = ":" + number.substr(0, end);
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// What puts the real executable on `server`'s display, drawn by the software renderer.
inline ClientProcess::Environment on_display(const PrivateXServer& server) {
    return {{"DISPLAY", server.display()},
            {"SDL_VIDEO_DRIVER", "x11"},
            {"SDL_RENDER_DRIVER", "software"}};
}

// Waits for the client's start-up line (however slowly a loaded machine starts it), then collects
// its output over a few frames.
inline void await_first_frames(ClientProcess& client) {
    client.read_for(std::chrono::seconds(120), "ttf_path");
    client.read_for(std::chrono::seconds(2));
}

// What the X server shows in a rectangle of a window now, read back from it.
struct XImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ShownArea = std::unique_ptr<XImage, XImageDestroyer>;
inline ShownArea shown_area(Display* display, Window window, int x, int y, int width, int height) {
    return ShownArea(XGetImage(display, window, x, y, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), AllPlanes, ZPixmap));
}
// A pixel of the area, at its own coordinates, as 0xRRGGBB.
inline unsigned long rgb_at(const ShownArea& area, int x, int y) {
    return XGetPixel(area.get(), x, y) & 0xffffff;
}

// The top-level windows on the screen.
inline std::set<Window> shown_windows(Display* display) {
    std::set<Window> shown;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return shown;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
            shown.insert(children[i]);
    }
    if (children != nullptr) XFree(children);
    return shown;
}

// Whether a button is drawn around (x, y) of `window`: its ground and its label's dark ink in
// the area, read from the X server, so it is what the window shows there now.
inline bool button_drawn(Display* display, Window window, int x, int y, unsigned long ground) {
    constexpr int half_w = 20, half_h = 8;
    const ShownArea area =
        shown_area(display, window, x - half_w, y - half_h, 2 * half_w, 2 * half_h);
    if (!area) return false;
    bool ground_seen = false, ink_seen = false;
    for (int py = 0; py < 2 * half_h; ++py)
        for (int px = 0; px < 2 * half_w; ++px) {
            const unsigned long pixel = rgb_at(area, px, py);
            ground_seen = ground_seen || pixel == ground;
            ink_seen = ink_seen || ((pixel >> 16) < 0x40 && ((pixel >> 8) & 0xff) < 0x40 &&
                                    (pixel & 0xff) < 0x40);
        }
    return ground_seen && ink_seen;
}

// The shutdown icon: the right-most cell of the main window's header, whose ground is grey.
inline constexpr int shutdown_x = 999, shutdown_y = 25;

// Whether the screen shows the main window's header with the shutdown icon where a click on it
// lands: the header's ground at the screen's top-right corner and the icon's ink in its cell.
// Read from the X server, so it is what the window shows there, placed where it stays.
inline bool shutdown_icon_drawn(Display* display) {
    constexpr int left = 987, top = 0, width = 1024 - left, height = 50;
    const ShownArea area =
        shown_area(display, DefaultRootWindow(display), left, top, width, height);
    if (!area) return false;
    constexpr unsigned long ground = 0x505050;  // (80, 80, 80)
    const auto at = [&](int x, int y) { return rgb_at(area, x - left, y - top); };
    bool ink = false;
    for (int y = 10; y < 40 && !ink; ++y)
        for (int x = left + 3; x < 1021 && !ink; ++x) ink = at(x, y) != ground;
    return at(1022, 1) == ground && at(1022, 48) == ground && ink;
}

// Collects the client's output until its header shows the shutdown icon; false when the client
// ended first or the limit passed.
inline bool await_shutdown_icon(Display* display, ClientProcess& client,
                                std::chrono::seconds limit = std::chrono::seconds(180)) {
    return client.read_until([display] { return shutdown_icon_drawn(display); }, limit);
}

// A left click at a point of the screen.
inline void click_at(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, 0, x, y, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// A left click at a point of a window.
inline void click_in_window(Display* display, Window window, int x, int y) {
    int at_x = 0, at_y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &at_x, &at_y, &child);
    click_at(display, at_x, at_y);
}

// "実行" in a confirmation window, on its white label box.
inline constexpr int confirm_x = 96, confirm_y = 264;
inline constexpr unsigned long confirm_ground = 0xffffff;

// Answers the confirmation that a click has just asked for: waits until a window that is not
// among `before` shows "実行", clicks it once it is drawn, and waits for the window to go ("実行"
// closes it before its action runs, so the action has then been posted or refused). Empty when
// that went so; otherwise what did not come.
inline std::string confirm(Display* display, ClientProcess& client, const std::set<Window>& before,
                           std::chrono::seconds limit) {
    std::optional<Window> dialog;
    if (!client.read_until(
            [&] {
                for (Window window : shown_windows(display))
                    if (!before.contains(window) &&
                        button_drawn(display, window, confirm_x, confirm_y, confirm_ground))
                        dialog = window;
                return dialog.has_value();
            },
            limit))
        return "no confirmation drawn";
    click_in_window(display, *dialog, confirm_x, confirm_y);
    if (!client.read_until([&] { return !shown_windows(display).contains(*dialog); }, limit))
        return "the confirmation stayed";
    return "";
}

// Presses the shutdown icon once the header shows it; the exit code, or none while the client
// still runs (or when the icon never showed).
inline std::optional<int> press_shutdown(Display* display, ClientProcess& client) {
    if (!await_shutdown_icon(display, client)) return std::nullopt;
    click_at(display, shutdown_x, shutdown_y);
    return client.wait_exit(std::chrono::seconds(120));
}

}  // namespace kiv::test
