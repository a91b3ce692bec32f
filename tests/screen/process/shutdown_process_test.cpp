// The shutdown button ends the real executable with exit code 0. The client runs on a
// private X server of its own; the test clicks through the X test extension.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client_process.hpp"

// Xlib defines None, Bool, True and False as macros: after every other header.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
// clang-format on

using kiv::test::ClientProcess;

namespace {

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

}  // namespace

TEST(ClientProcess, ShutdownButtonEndsTheProgramWithExitCodeZero) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb reported no display";
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(server.display().c_str()));
    ASSERT_TRUE(display) << "no X server on " << server.display();
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display.get(), &event_base, &error_base, &major, &minor));

    ClientProcess client({{"DISPLAY", server.display()},
                          {"SDL_VIDEO_DRIVER", "x11"},
                          {"SDL_RENDER_DRIVER", "software"}});
    client.read_for(std::chrono::seconds(20), "ttf_path");
    // A few frames on screen before the click.
    client.read_for(std::chrono::seconds(2));
    ASSERT_TRUE(client.alive()) << client.out() << client.err();

    // The shutdown icon: the right-most cell of the header. Clicked again while the
    // program runs on, since a loaded machine may map the window late.
    std::optional<int> code;
    for (int attempt = 0; attempt < 10 && !code; ++attempt) {
        XTestFakeMotionEvent(display.get(), 0, 999, 25, CurrentTime);
        XFlush(display.get());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        XTestFakeButtonEvent(display.get(), 1, True, CurrentTime);
        XFlush(display.get());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XTestFakeButtonEvent(display.get(), 1, False, CurrentTime);
        XFlush(display.get());
        code = client.wait_exit(std::chrono::seconds(2));
    }
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
}
