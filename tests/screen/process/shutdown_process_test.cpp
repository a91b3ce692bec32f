// The shutdown button ends the real executable with exit code 0. The client runs on a
// private X server of its own; the test clicks through the X test extension once the button
// shows on the server's screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client_process.hpp"
#include "private_x_server.hpp"

using kiv::test::ClientProcess;
using kiv::test::DisplayCloser;
using kiv::test::PrivateXServer;

TEST(ClientProcess, ShutdownButtonEndsTheProgramWithExitCodeZero) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb reported no display";
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(server.display().c_str()));
    ASSERT_TRUE(display) << "no X server on " << server.display();
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display.get(), &event_base, &error_base, &major, &minor));

    ClientProcess client(kiv::test::on_display(server));
    kiv::test::await_first_frames(client);
    ASSERT_TRUE(client.alive()) << client.out() << client.err();

    const std::optional<int> code = kiv::test::press_shutdown(display.get(), client);
    ASSERT_TRUE(code.has_value()) << "still running\n" << client.out() << client.err();
    EXPECT_EQ(*code, 0) << client.err();
}
