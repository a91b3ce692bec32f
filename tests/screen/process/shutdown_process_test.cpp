// The shutdown button ends the real executable with exit code 0. The client runs on a
// private X server of its own; the test clicks through the X test extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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

// An X server of 1024 x 768 (the main window, centred, then fills it) on the first free
// display number from 90 on.
class PrivateXServer {
  public:
    PrivateXServer() {
        for (int number = 90; number < 120 && pid_ < 0; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            display_ = ":" + std::to_string(number);
            pid_ = fork();
            if (pid_ == 0) {
                execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                       "tcp", static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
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

    // The shutdown icon: the right-most cell of the header.
    XTestFakeMotionEvent(display.get(), 0, 999, 25, CurrentTime);
    XFlush(display.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XTestFakeButtonEvent(display.get(), 1, True, CurrentTime);
    XFlush(display.get());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display.get(), 1, False, CurrentTime);
    XFlush(display.get());

    const auto code = client.wait_exit(std::chrono::seconds(10));
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
}
