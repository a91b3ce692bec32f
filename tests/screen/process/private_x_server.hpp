#pragma once
// An X server of the test's own for the real executable, and the clicks the tests make on it
// through the X test extension.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "client_process.hpp"

// Xlib defines None, Bool, True and False as macros: after every other header.
// clang-format off
#include <X11/Xlib.h>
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

// Waits for the client's start-up line, then for a few frames on screen before any click.
inline void await_first_frames(ClientProcess& client) {
    client.read_for(std::chrono::seconds(20), "ttf_path");
    client.read_for(std::chrono::seconds(2));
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

// Presses the shutdown icon (the right-most cell of the header) until the client ends, since a
// loaded machine may map the window late; the exit code, or none while it still runs.
inline std::optional<int> press_shutdown(Display* display, ClientProcess& client) {
    std::optional<int> code;
    for (int attempt = 0; attempt < 10 && !code; ++attempt) {
        click_at(display, 999, 25);
        code = client.wait_exit(std::chrono::seconds(2));
    }
    return code;
}

}  // namespace kiv::test
